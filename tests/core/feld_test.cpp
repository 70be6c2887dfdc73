// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/feld.h"
#include "core/geometrie.h"
#include "core/zustand.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(Feld, StartsEmptyAndKeepsEveryCellApart)
{
    Feld feld;
    for (std::int32_t r = 1; r <= Feld::MaxZeilen; ++r)
        for (std::int32_t c = 1; c <= Feld::MaxSpalten; ++c)
            ASSERT_EQ(feld.feld(r, c), 0);

    // Distinct values in every cell read back unchanged: no two cells share storage.
    for (std::int32_t r = 1; r <= Feld::MaxZeilen; ++r)
        for (std::int32_t c = 1; c <= Feld::MaxSpalten; ++c)
            feld.feld(r, c) = static_cast<std::uint8_t>(r * 7 + c);
    // Reading back takes a second pass over the whole grid, because a write to a later cell could
    // have overwritten an earlier one. The cast wraps modulo 256 in both passes: cell (200, 250)
    // holds 1650 - 1536 = 114.
    for (std::int32_t r = 1; r <= Feld::MaxZeilen; ++r)
        for (std::int32_t c = 1; c <= Feld::MaxSpalten; ++c)
            ASSERT_EQ(feld.feld(r, c), static_cast<std::uint8_t>(r * 7 + c));

    const Feld kopie = feld;
    EXPECT_EQ(kopie, feld);
    EXPECT_EQ(Zustand{}, (Zustand{0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Feld, AccessorRefusesIndicesOutsideTheCapacity)
{
    Feld feld;
    // Reading through a const reference picks the const accessor, so the range check of both
    // overloads is tested.
    const Feld& lesen = feld;
    EXPECT_NO_THROW(feld.feld(200, 250) = 5);
    EXPECT_EQ(lesen.feld(200, 250), 5);
    EXPECT_NO_THROW(lesen.feld(1, 1));

    // Each limit is missed by one first. The extreme values catch an index that is computed before
    // it is checked.
    const std::pair<std::int32_t, std::int32_t> falsch[] = {
        {0, 1}, {201, 1}, {1, 0}, {1, 251}, {-1, 1}, {1, -1}, {INT_MIN, 1}, {1, INT_MAX}, {0, 0}};
    for (const auto& [r, c] : falsch) {
        EXPECT_THROW(feld.feld(r, c), Bereichsfehler) << r << ", " << c;
        EXPECT_THROW(lesen.feld(r, c), Bereichsfehler) << r << ", " << c;
    }
    // Comparing the whole grid shows that no refused access landed in some other cell; the one
    // write that was allowed is repeated here.
    Feld erwartet;
    erwartet.feld(200, 250) = 5;
    EXPECT_EQ(feld, erwartet) << "a refused access wrote a cell";
}

TEST(Fehler, CarryTheGermanTextsOfTheErrorBox)
{
    EXPECT_EQ(std::string(Bereichsfehler().what()), "Fehler bei Bereichsprüfung");
    EXPECT_EQ(std::string(Ueberlauf().what()), "Integerüberlauf");
    EXPECT_EQ(std::string(DivisionDurchNull().what()), "Division durch Null");
    // The reference binds to the base class and keeps the temporary alive until the end of the
    // test.
    const Laufzeitfehler& basis = Bereichsfehler();
    EXPECT_NE(dynamic_cast<const std::runtime_error*>(&basis), nullptr);
}

TEST(Fehler, CheckedArithmeticRaisesOnOverflowAndDivisionByZero)
{
    EXPECT_EQ(Plus(2, 3), 5);
    EXPECT_EQ(Minus(2, 3), -1);
    EXPECT_EQ(Mal(-4, 3), -12);
    EXPECT_EQ(Durch(9, 2), 4);
    // Division truncates towards zero, so -4.5 becomes -4 and not -5.
    EXPECT_EQ(Durch(-9, 2), -4);
    EXPECT_EQ(Durch(7, -1), -7);
    EXPECT_THROW(Plus(INT_MAX, 1), Ueberlauf);
    EXPECT_THROW(Minus(INT_MIN, 1), Ueberlauf);
    // The product is 2^31, one more than INT_MAX; INT_MIN / -1 below has the same result.
    EXPECT_THROW(Mal(65536, 32768), Ueberlauf);
    EXPECT_THROW(Durch(INT_MIN, -1), Ueberlauf);
    EXPECT_THROW(Durch(1, 0), DivisionDurchNull);
}

TEST(Richtungen, NeighbourAndOppositeAgree)
{
    // The sides go round clockwise from the top, so the opposite is two places on: from 3 (left)
    // it is (3 + 2) % 4 = 1 (right).
    for (int d = 0; d < 4; ++d) {
        const Richtung& hin = Richtungen[static_cast<std::size_t>(d)];
        const Richtung& zurueck = Richtungen[static_cast<std::size_t>(hin.gegenteil)];
        EXPECT_EQ(hin.gegenteil, (d + 2) % 4);
        EXPECT_EQ(hin.bit, 1 << d);
        EXPECT_EQ(hin.zeilenSchritt, -zurueck.zeilenSchritt);
        EXPECT_EQ(hin.spaltenSchritt, -zurueck.spaltenSchritt);
        EXPECT_EQ(std::abs(hin.zeilenSchritt) + std::abs(hin.spaltenSchritt), 1);
    }
    EXPECT_EQ(Richtungen[0].zeilenSchritt, -1); // up is towards row 1
    EXPECT_EQ(Richtungen[1].spaltenSchritt, +1);
}

TEST(Geometrie, CellBoxAndCentrePoint)
{
    // The arguments are row, then column, but boxes and points hold x first. Column 213 at
    // corridor size 3 starts at x = 15 + 212 * 3 = 651, and row 157 at y = 15 + 156 * 3 = 483. A
    // centre that falls on a half goes up: between 15 and 24 it is 20.
    EXPECT_EQ(Zellkasten(1, 1, 9), (Kasten{15, 15, 24, 24}));
    EXPECT_EQ(Mittelpunkt(1, 1, 9), (Punkt{20, 20}));
    EXPECT_EQ(Zellkasten(157, 213, 3), (Kasten{651, 483, 654, 486}));
    EXPECT_EQ(Mittelpunkt(157, 213, 3), (Punkt{653, 485}));
    EXPECT_EQ(Mittelpunkt(1, 1, 10), (Punkt{20, 20}));
    EXPECT_EQ(Mittelpunkt(1, 2, 9), (Punkt{29, 20}));
    EXPECT_THROW(Mittelpunkt(1, INT_MAX / 2, 3), Ueberlauf);
}
