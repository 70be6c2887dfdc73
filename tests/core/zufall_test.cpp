// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fehler.h"
#include "core/zufall.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

// Draws from seeded generators to check that numbers stay from 0 to below the bound and spread
// evenly, that bounds 0 and -3 throw, and that a sequence repeats with its seed.
TEST(Uhrzufall, StaysWithinTheBoundAndIsEvenlySpread)
{
    Uhrzufall zufall(12345);
    for (int grenze : {1, 2, 3, 7, 200, 250, 1 << 30, 2147483647}) {
        for (int i = 0; i < 2000; ++i) {
            const int wert = zufall.Zahl(grenze);
            ASSERT_GE(wert, 0);
            ASSERT_LT(wert, grenze);
        }
    }

    // Chi-square over 7 buckets; the 99.9 % quantile for 6 degrees of freedom is 22.46.
    constexpr int Ziehungen = 70000;
    std::array<int, 7> haeufigkeit{};
    for (int i = 0; i < Ziehungen; ++i)
        ++haeufigkeit[static_cast<std::size_t>(zufall.Zahl(7))];
    double chiQuadrat = 0;
    // Each bucket expects 70000 / 7 = 10000 draws, so a count of 10100 adds 100 * 100 / 10000 = 1.
    for (int h : haeufigkeit)
        chiQuadrat += (h - Ziehungen / 7.0) * (h - Ziehungen / 7.0) / (Ziehungen / 7.0);
    EXPECT_LT(chiQuadrat, 22.46);
}

TEST(Uhrzufall, RefusesAnEmptyRange)
{
    Uhrzufall zufall(1);
    EXPECT_THROW(zufall.Zahl(0), Bereichsfehler);
    EXPECT_THROW(zufall.Zahl(-3), Bereichsfehler);
}

TEST(Uhrzufall, ASeedRepeatsAndTheClockDiffers)
{
    // Takes the generator by value, so the const ones below can be passed and stay unadvanced.
    const auto folge = [](Uhrzufall z) {
        std::vector<int> werte;
        for (int i = 0; i < 16; ++i)
            werte.push_back(z.Zahl(1000000));
        return werte;
    };
    EXPECT_EQ(folge(Uhrzufall(99)), folge(Uhrzufall(99)));
    EXPECT_NE(folge(Uhrzufall(99)), folge(Uhrzufall(100)));
    // Built without a seed, one right after the other, yet their sequences must differ.
    const Uhrzufall erste;
    const Uhrzufall zweite;
    EXPECT_NE(folge(erste), folge(zweite));
}
