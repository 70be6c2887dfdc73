// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zufall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

// The source computes the engine's next output one call ahead; the draws must still be the
// engine's outputs in order, one per draw and one more per rejected multiply.
TEST(Uhrzufall, DrawsTheEnginesOutputsInOrder)
{
    for (const std::uint64_t saat : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x0123456789abcdef}}) {
        Uhrzufall zufall(saat);
        std::mt19937 motor(static_cast<std::mt19937::result_type>(saat ^ (saat >> 32)));
        for (int i = 0; i < 20000; ++i) {
            // Small bounds as the generator draws them, and one that rejects about a quarter of
            // its multiplies.
            const std::uint32_t n = i % 10 == 9 ? 0x40000001u : 1u + static_cast<std::uint32_t>(i % 4);
            std::uint64_t produkt = std::uint64_t{static_cast<std::uint32_t>(motor())} * n;
            while (static_cast<std::uint32_t>(produkt) < (0u - n) % n)
                produkt = std::uint64_t{static_cast<std::uint32_t>(motor())} * n;
            ASSERT_EQ(zufall.Zahl(static_cast<int>(n)), static_cast<int>(produkt >> 32)) << "seed " << saat << ", draw " << i;
        }
    }
}
