// SPDX-License-Identifier: GPL-3.0-or-later
// The allocation counter replaces operator new and delete for the whole test program; every
// form must pair with its delete under AddressSanitizer, which aborts on a mismatch.
#include "support/zaehlende_allokation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>

namespace {

struct alignas(64) Breit {
    unsigned char bytes[100];
};

// Keeps the compiler from dropping a new-expression together with its delete.
template <typename T>
T* Entkommen(T* p)
{
    asm volatile("" : : "g"(p) : "memory");
    return p;
}

bool Ausgerichtet(const void* p, std::size_t ausrichtung)
{
    return reinterpret_cast<std::uintptr_t>(p) % ausrichtung == 0;
}

} // namespace

TEST(Allokationszaehler, EveryFormPairsWithItsDeleteAndIsCounted)
{
    Allokationszaehler zaehler;

    int* ohneWurf = Entkommen(new (std::nothrow) int(7));
    ASSERT_NE(ohneWurf, nullptr);
    delete ohneWurf;
    int* feldOhneWurf = Entkommen(new (std::nothrow) int[5]);
    ASSERT_NE(feldOhneWurf, nullptr);
    delete[] feldOhneWurf;

    Breit* breit = Entkommen(new Breit);
    EXPECT_TRUE(Ausgerichtet(breit, 64));
    delete breit;
    Breit* breite = Entkommen(new Breit[3]);
    EXPECT_TRUE(Ausgerichtet(breite, 64));
    delete[] breite;
    Breit* breitOhneWurf = Entkommen(new (std::nothrow) Breit);
    ASSERT_NE(breitOhneWurf, nullptr);
    EXPECT_TRUE(Ausgerichtet(breitOhneWurf, 64));
    delete breitOhneWurf;

    // The placement forms of delete, which a constructor that throws would call.
    void* p = ::operator new(24, std::nothrow);
    ::operator delete(p, std::nothrow);
    p = ::operator new(24, std::align_val_t{256}, std::nothrow);
    EXPECT_TRUE(Ausgerichtet(p, 256));
    ::operator delete(p, std::align_val_t{256}, std::nothrow);
    p = ::operator new[](24, std::align_val_t{128});
    EXPECT_TRUE(Ausgerichtet(p, 128));
    ::operator delete[](p, 24, std::align_val_t{128});

    EXPECT_EQ(zaehler.Anzahl(), 8u);
}

TEST(Allokationszaehler, CountsOnlyWhileAlive)
{
    std::unique_ptr<int> vorher(Entkommen(new int(1)));
    Allokationszaehler zaehler;
    std::unique_ptr<int> waehrend(Entkommen(new int(2)));
    EXPECT_EQ(zaehler.Anzahl(), 1u);
}

// A size that cannot be rounded up to the alignment; it never reaches the allocator, which under
// AddressSanitizer would abort instead of failing.
TEST(Allokationszaehler, AnAlignedSizeThatOverflowsThrowsOrGivesNull)
{
    // volatile: the compiler would refuse to compile a call with a size it can see is too large.
    volatile std::size_t groesse = static_cast<std::size_t>(-1) - 8;
    const std::size_t riesig = groesse;
    EXPECT_EQ(::operator new(riesig, std::align_val_t{64}, std::nothrow), nullptr);
    EXPECT_THROW(::operator delete(::operator new(riesig, std::align_val_t{64}), std::align_val_t{64}),
                 std::bad_alloc);
}
