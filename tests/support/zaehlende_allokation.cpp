// SPDX-License-Identifier: GPL-3.0-or-later
#include "zaehlende_allokation.h"

#include <cstdlib>
#include <new>

// Every replaceable form is replaced, not only the plain ones: a library that allocates with a
// form left to the runtime (GoogleTest uses new (std::nothrow)) and frees through a replaced
// delete would otherwise hand one allocator's memory to another, which AddressSanitizer rightly
// reports. All of them come from malloc or aligned_alloc and go back to free.

namespace {

bool zaehlen = false;
std::size_t anzahl = 0;

// One allocation, or null; sizes are rounded up as aligned_alloc requires.
void* Beschaffe(std::size_t groesse, std::size_t ausrichtung) noexcept
{
    if (zaehlen)
        ++anzahl;
    if (groesse == 0)
        groesse = 1;
    if (ausrichtung <= __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        return std::malloc(groesse);
    if (groesse > static_cast<std::size_t>(-1) - ausrichtung)
        return nullptr;
    return std::aligned_alloc(ausrichtung, (groesse + ausrichtung - 1) / ausrichtung * ausrichtung);
}

// The throwing forms: ask the new-handler for memory until there is some or it gives up.
void* BeschaffeOderWirf(std::size_t groesse, std::size_t ausrichtung)
{
    for (;;) {
        if (void* p = Beschaffe(groesse, ausrichtung))
            return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

// The nothrow forms behave as the throwing ones, with null for the exception.
void* BeschaffeOhneWurf(std::size_t groesse, std::size_t ausrichtung) noexcept
{
    try {
        return BeschaffeOderWirf(groesse, ausrichtung);
    } catch (...) {
        return nullptr;
    }
}

std::size_t Wert(std::align_val_t ausrichtung) { return static_cast<std::size_t>(ausrichtung); }

} // namespace

Allokationszaehler::Allokationszaehler()
{
    anzahl = 0;
    zaehlen = true;
}

Allokationszaehler::~Allokationszaehler() { zaehlen = false; }

std::size_t Allokationszaehler::Anzahl() const { return anzahl; }

constexpr std::size_t standard = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

void* operator new(std::size_t n) { return BeschaffeOderWirf(n, standard); }
void* operator new[](std::size_t n) { return BeschaffeOderWirf(n, standard); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return BeschaffeOhneWurf(n, standard); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return BeschaffeOhneWurf(n, standard); }
void* operator new(std::size_t n, std::align_val_t a) { return BeschaffeOderWirf(n, Wert(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return BeschaffeOderWirf(n, Wert(a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return BeschaffeOhneWurf(n, Wert(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return BeschaffeOhneWurf(n, Wert(a));
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
