// SPDX-License-Identifier: GPL-3.0-or-later
// Which scale factors and scaled lengths count as whole, as the picture, its rendering and the
// window's size all decide it.
#include "drawing/ganzer_faktor.h"

#include <gtest/gtest.h>

TEST(GanzerFaktor, WholeWithinAHairAndRoundedDownElse)
{
    struct Fall {
        double wert;
        bool ganz;
        double abgerundet;
    };
    const Fall faelle[] = {
        {1.0, true, 1},
        {2.0, true, 2},
        {3.0, true, 3},
        {0.1 * 30, true, 3},            // 3.0000000000000004
        {2.9999999999999996, true, 3},
        {1.25, false, 1},
        {1.5, false, 1},
        {1.75, false, 1},
        {2.5, false, 2},
        {145.0 / 120, false, 1},        // Wayland's scale in 120ths
        {239.0 / 120, false, 1},        // one 120th below 2
        {855 * 1.25, false, 1068},
        {856 * 1.25, true, 1070},
        {552 * 1.75, true, 966},
        {551 * 1.75, false, 964},
        {856 * (150.0 / 120), true, 1070},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(IstGanz(f.wert), f.ganz) << f.wert;
        EXPECT_EQ(GanzAbgerundet(f.wert), f.abgerundet) << f.wert;
    }
}
