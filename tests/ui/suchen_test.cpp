// SPDX-License-Identifier: GPL-3.0-or-later
// "Wegsuche" in the real window: the route on the picture, the buttons and walk mode after it.
#include "fenster.h"

#include "support/invarianten.h"
#include "support/serpentine.h"

#include "core/geometrie.h"

TEST_F(FensterTest, WegsucheDrawsTheRouteAndDisablesItself)
{
    Klicke(fenster->Baue);
    const Feld vorher = fenster->feld;
    Klicke(fenster->Wegsuche);
    EXPECT_FALSE(fenster->Wegsuche->isEnabled());
    EXPECT_TRUE(fenster->Drucken->isEnabled());
    EXPECT_TRUE(fenster->Menschsuche->isEnabled());
    EXPECT_FALSE(fenster->Gehmodus());
    EXPECT_EQ(fenster->feld, vorher);

    // The red line: one corridor per move of the one route, from centre to centre.
    const Zustand& z = fenster->zustand;
    const auto weg = WegDurchBreitensuche(fenster->feld, z.Laenge, z.Breite, {z.EingangZeile, z.EingangSpalte},
                                          {z.AusgangZeile, z.AusgangSpalte});
    ASSERT_FALSE(weg.empty());
    // Each line paints its first point, not its last: every centre but the exit's is red.
    for (std::size_t i = 0; i + 1 < weg.size(); ++i) {
        const Punkt mitte = Mittelpunkt(weg[i].zeile, weg[i].spalte, z.Gang);
        ASSERT_EQ(Pixel(mitte.x, mitte.y), Farben::Rot) << weg[i].zeile << ", " << weg[i].spalte;
    }
    const Punkt ziel = Mittelpunkt(z.AusgangZeile, z.AusgangSpalte, z.Gang);
    EXPECT_EQ(Pixel(ziel.x, ziel.y), Farben::Weiss);
    EXPECT_EQ(RotePixel(*fenster->Bildraster()), static_cast<int>(weg.size() - 1) * z.Gang);
}

TEST_F(FensterTest, WalkModeAroundWegsuche)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Klicke(fenster->Menschsuche);
    Taste(Qt::Key_Left);
    Klicke(fenster->Wegsuche);
    EXPECT_FALSE(fenster->Gehmodus());
    EXPECT_EQ(Pixel(20, 20), Farben::Schwarz) << "the search draws over the mark without clearing";
    EXPECT_EQ(Pixel(29, 24), Farben::Rot);
    Taste(Qt::Key_Right);
    EXPECT_EQ(fenster->mensch.Spalte, 1) << "walk mode is off";

    // "Menschsuche" afterwards shows the walls alone, and the search stays used up.
    Klicke(fenster->Menschsuche);
    EXPECT_EQ(RotePixel(*fenster->Bildraster()), 0);
    EXPECT_FALSE(fenster->Wegsuche->isEnabled());
    EXPECT_EQ(Pixel(29, 20), Farben::Schwarz);
}

TEST_F(FensterTest, AFailedSearchLeavesWegsucheEnabledAndWalkModeAsItWas)
{
    // A corridor whose walk would step out of the maze through a side the generator never
    // opens: the search stops with the range error.
    // Column 1 runs from the entrance at the top out through the bottom of (2, 1).
    SetzeIrrgarten({{5, 0}, {5, 2}}, Zustand{2, 2, 9, 1, 1, 4, 2, 2});
    Klicke(fenster->Menschsuche);
    Klicke(fenster->Wegsuche);
    EXPECT_EQ(plattform.fehler, QStringList{"Fehler bei Bereichsprüfung"});
    plattform.fehler.clear();
    EXPECT_TRUE(fenster->Wegsuche->isEnabled());
    EXPECT_TRUE(fenster->Gehmodus());
}

TEST_F(FensterTest, ASearchThatOverflowsItsStackLeavesWegsucheEnabled)
{
    Klicke(fenster->Baue);
    const Schlange schlange = Serpentine(3000);
    fenster->feld = schlange.feld;
    fenster->zustand = schlange.zustand;
    Klicke(fenster->Wegsuche);
    EXPECT_EQ(plattform.fehler, QStringList{"Fehler bei Bereichsprüfung"});
    plattform.fehler.clear();
    EXPECT_TRUE(fenster->Wegsuche->isEnabled());
    EXPECT_EQ(fenster->feld, schlange.feld);

    // One junction fewer fits, and the search goes through.
    const Schlange kuerzer = Serpentine(2999);
    fenster->feld = kuerzer.feld;
    fenster->zustand = kuerzer.zustand;
    Klicke(fenster->Wegsuche);
    EXPECT_FALSE(fenster->Wegsuche->isEnabled());
}
