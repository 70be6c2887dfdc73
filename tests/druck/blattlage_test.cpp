// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the picture, 161.0 mm by 120.2 mm at 10 mm from the printable area's corner, fits a
// sheet upright, turned or not at all: the printable area decides, to its last tenth of a
// millimetre.
#include "druck/blattlage.h"

#include <QRect>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Blattfall {
    const char* wie;
    // The third and fifth numbers are the margins at the sides, the fourth and sixth those at top
    // and bottom: 181 - 5 - 5 leaves 171 mm across.
    Seitenmass blatt;
    std::optional<Blattlage> lage;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's description instead of
// its raw bytes.
void PrintTo(const Blattfall& fall, std::ostream* aus) { *aus << fall.wie; }

// In tenths of a millimetre.
const QRect Ziel(100, 100, 1610, 1202);

// Upright needs 171.0 mm across and 130.2 mm down, turned the reverse. A4 has room for both, so
// upright takes precedence. At 180.9 - 10 = 170.9 mm across only turned remains; A5 with 9 mm side
// margins leaves 130.0 mm, too little for either.
const Blattfall Blattfaelle[] = {
    {"A4, all of it printable", {210, 297, 0, 0, 0, 0, "A4"}, Blattlage::Aufrecht},
    {"US Letter with an office printer's margins", {215.9, 279.4, 6.35, 12.7, 6.35, 12.7, "Letter"}, Blattlage::Aufrecht},
    {"a printable width of exactly 171.0 mm", {181, 297, 5, 0, 5, 0, "genau"}, Blattlage::Aufrecht},
    {"a printable width a tenth short", {180.9, 297, 5, 0, 5, 0, "knapp"}, Blattlage::Gedreht},
    {"A5, upright too narrow", {148, 210, 0, 0, 0, 0, "A5"}, Blattlage::Gedreht},
    {"A5 with margins that leave 130.2 mm across", {148, 210, 8.9, 0, 8.9, 0, "A5"}, Blattlage::Gedreht},
    {"A5 with margins that leave less", {148, 210, 9, 0, 9, 0, "A5"}, std::nullopt},
    {"A5 turned by its margins at top and bottom", {148, 210, 0, 20, 0, 20, "A5"}, std::nullopt},
    {"A5 landscape", {210, 148, 0, 0, 0, 0, "A5 quer"}, Blattlage::Aufrecht},
    {"envelope DL", {110, 220, 0, 0, 0, 0, "DL"}, std::nullopt},
    {"a label of 62 by 100 mm", {62, 100, 0, 0, 0, 0, "Etikett"}, std::nullopt},
    {"no sheet at all", {}, std::nullopt},
};

class BlattlageTest : public testing::TestWithParam<Blattfall> {};

} // namespace

TEST_P(BlattlageTest, ThePrintableAreaDecides)
{
    EXPECT_EQ(LageAuf(Ziel, GetParam().blatt), GetParam().lage);
}

// Test names allow no spaces or commas, so the index stands in for the description; inserting a
// case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Blatt, BlattlageTest, testing::ValuesIn(Blattfaelle),
                         [](const testing::TestParamInfo<Blattfall>& info) { return "Fall" + std::to_string(info.index); });

TEST(Blattlage, ThePictureNeedsItsPlaceFromTheCorner)
{
    // The offset counts too: (100 + 1610) / 10 = 171.0.
    EXPECT_DOUBLE_EQ(BenoetigteBreite(Ziel), 171.0);
    EXPECT_DOUBLE_EQ(BenoetigteHoehe(Ziel), 130.2);
}
