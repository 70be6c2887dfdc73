// SPDX-License-Identifier: GPL-3.0-or-later
// The walk's rules: open sides by value, the maze's cells, the steps they allow, and the route
// told as headings.
#include "core/gehregeln.h"
#include "core/generator.h"
#include "core/wegrichtungen.h"
#include "support/invarianten.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// Two rows by three columns; entrance at the top of (1, 2), exit on the right of (2, 3).
const std::vector<std::vector<int>> ZweiMalDrei = {{2, 15, 8}, {2, 11, 10}};
const Zustand ZweiMalDreiZustand{2, 3, 9, 1, 2, Unten, 2, 3};

} // namespace

TEST(Gehregeln, ASideIsOpenWhereItsBitIsSetInAValueUpToFifteen)
{
    for (int wert = 0; wert < 256; ++wert)
        for (const Richtung& r : Richtungen)
            EXPECT_EQ(OffenNach(static_cast<std::uint8_t>(wert), r), wert <= 15 && (wert & r.bit) != 0) << wert;
}

TEST(Gehregeln, OnlyStepsThroughOpenSidesIntoTheMazeAreAllowed)
{
    const Feld feld = Gitter(ZweiMalDrei);
    struct Fall {
        std::int32_t zeile, spalte;
        std::size_t richtung;
        bool erlaubt;
    };
    const Fall faelle[] = {
        {1, 2, 3, true},  {1, 1, 3, false}, {1, 2, 0, false}, // the entrance leads out of the maze
        {2, 3, 1, false},                                      // so does the exit
        {2, 2, 0, true},  {2, 2, 2, false}, {2, 3, 3, true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SchrittErlaubt(feld, ZweiMalDreiZustand, f.zeile, f.spalte, Richtungen[f.richtung]), f.erlaubt)
            << f.zeile << "," << f.spalte << " " << f.richtung;
    EXPECT_TRUE(ImIrrgarten(ZweiMalDreiZustand, 2, 3));
    EXPECT_FALSE(ImIrrgarten(ZweiMalDreiZustand, 0, 2));
    EXPECT_FALSE(ImIrrgarten(ZweiMalDreiZustand, 2, 4));
    EXPECT_FALSE(ImIrrgarten(ZweiMalDreiZustand, 3, 1));
}

TEST(Wegrichtungen, TellTheStepsOfTheTwoByThreeExample)
{
    EXPECT_EQ(Wegrichtungen(Gitter(ZweiMalDrei), ZweiMalDreiZustand), (std::vector<std::size_t>{2, 1}));
    // Entrance and exit in one cell: no step.
    EXPECT_TRUE(Wegrichtungen(Gitter(ZweiMalDrei), Zustand{2, 3, 9, 1, 2, Unten, 1, 2}).empty());
    // An exit that no open side leads to, and one outside the maze.
    EXPECT_TRUE(Wegrichtungen(Gitter({{2, 15, 8}, {2, 9, 0}}), ZweiMalDreiZustand).empty());
    EXPECT_TRUE(Wegrichtungen(Gitter(ZweiMalDrei), Zustand{2, 3, 9, 1, 2, Unten, 3, 3}).empty());
}

// In a generated maze the headings walk the one route, cell by cell, from the entrance to the
// exit, as an independent breadth-first search finds it.
TEST(Wegrichtungen, WalkTheOneRouteOfGeneratedMazes)
{
    for (const auto& [laenge, breite] : {std::pair{2, 2}, {30, 50}, {157, 213}, {200, 3}}) {
        for (int seiten = 0; seiten < 16; ++seiten) {
            Feld feld;
            Zustand z;
            Uhrzufall zufall(static_cast<std::uint64_t>(seiten * 7 + laenge));
            BaueIrrgarten(feld, laenge, breite, 9, seiten / 4, seiten % 4, zufall, z);
            const std::vector<Zelle> weg = WegDurchBreitensuche(feld, laenge, breite, {z.EingangZeile, z.EingangSpalte},
                                                                {z.AusgangZeile, z.AusgangSpalte});
            const std::vector<std::size_t> richtungen = Wegrichtungen(feld, z);
            ASSERT_EQ(richtungen.size() + 1, weg.size()) << laenge << "x" << breite << " " << seiten;
            Zelle hier = weg.front();
            for (std::size_t i = 0; i < richtungen.size(); ++i) {
                hier.zeile += Richtungen[richtungen[i]].zeilenSchritt;
                hier.spalte += Richtungen[richtungen[i]].spaltenSchritt;
                ASSERT_EQ(hier, weg[i + 1]) << laenge << "x" << breite << " " << seiten << " step " << i;
            }
        }
    }
}

// A walk along a corridor goes on where the cell has one way besides the way back, and stops
// on a choice, a dead end, the entrance and the exit.
TEST(Gehregeln, AWalkAlongACorridorGoesOnOnlyWhereThereIsNoChoice)
{
    // One row: the entrance at the top of (1, 1), a corridor cell, the exit at the bottom of (1, 3).
    const Feld gang = Gitter({{Oben | Rechts, Links | Rechts, Links | Unten}});
    const Zustand gangZustand{1, 3, 9, 1, 1, Unten, 1, 3};
    const Feld zwei = Gitter(ZweiMalDrei);
    struct Fall {
        const Feld& feld;
        const Zustand& zustand;
        std::int32_t zeile, spalte;
        std::size_t zurueck;
        std::optional<std::size_t> weiter;
    };
    const Fall faelle[] = {
        {gang, gangZustand, 1, 2, 3, 1},            // on to the right
        {gang, gangZustand, 1, 2, 1, 3},            // and back to the left
        {gang, gangZustand, 1, 2, 0, std::nullopt}, // entered through a wall: two ways, a choice
        {gang, gangZustand, 1, 1, 1, std::nullopt}, // the entrance
        {gang, gangZustand, 1, 3, 3, std::nullopt}, // the exit
        {zwei, ZweiMalDreiZustand, 2, 2, 3, std::nullopt}, // a junction
        {zwei, ZweiMalDreiZustand, 1, 1, 1, std::nullopt}, // a dead end
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Weiterweg(f.feld, f.zustand, f.zeile, f.spalte, f.zurueck), f.weiter)
            << f.zeile << "," << f.spalte << " from " << f.zurueck;
    EXPECT_EQ(Wege(zwei, ZweiMalDreiZustand, 2, 2), 0b1011u);
    EXPECT_EQ(Wege(zwei, ZweiMalDreiZustand, 1, 2), 0b1110u) << "the entrance's opening is no way";
}

TEST(Gehregeln, TheSideOfAnOpeningComesFromTheOneTableOfSides)
{
    const std::pair<std::int32_t, std::optional<std::size_t>> bits[] = {
        {1, 0}, {2, 1}, {4, 2}, {8, 3}, {0, std::nullopt}, {3, std::nullopt}, {16, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [bit, richtung] : bits) {
        EXPECT_EQ(RichtungMitBit(bit), richtung) << bit;
        // The heading into the maze is opposite the opening.
        EXPECT_EQ(Eingangsseite(Zustand{2, 3, 9, 1, 2, bit, 2, 3}),
                  richtung ? std::optional<std::size_t>(Gegenrichtung(*richtung)) : std::nullopt)
            << bit;
    }
    EXPECT_EQ(Ausgangsseite(Gitter(ZweiMalDrei), ZweiMalDreiZustand), std::optional<std::size_t>(1));
}

TEST(Wegrichtungen, CountARunOfOneHeadingAsOneSection)
{
    EXPECT_EQ(Abschnitte({2, 2, 2, 1, 1, 0, 1}),
              (std::vector<Abschnitt>{{3, 2}, {2, 1}, {1, 0}, {1, 1}}));
    EXPECT_TRUE(Abschnitte({}).empty());
}
