// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a screen reader says, for hand-made grids and for generated mazes.
#include "ui/ansagetexte.h"

#include "core/generator.h"
#include "support/invarianten.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Three rows by four columns, entrance at the top of (1, 2), exit on the right of (3, 4). The
// cells that the table below names: a corner, the entrance, a corridor, a junction, the exit, a
// cell open to the outside away from both, and a value that is open nowhere.
const std::vector<std::vector<int>> DreiMalVier = {
    {6, 13, 0, 0},
    {0, 5, 15, 0},
    {8, 0, 31, 10},
};
const Zustand DreiMalVierZustand{3, 4, 9, 1, 2, Unten, 3, 4};

} // namespace

TEST(Ansagetexte, SayThePositionAndTheOpenSidesIntoTheMazeThenTheOpeningsByName)
{
    const Feld feld = Gitter(DreiMalVier);
    struct Fall {
        std::int32_t zeile, spalte;
        const char* gesagt;
    };
    const Fall faelle[] = {
        {1, 1, "Zeile 1, Spalte 1, offen: rechts, unten"},              // a corner
        {1, 2, "Zeile 1, Spalte 2, offen: unten, links, Eingang oben"}, // the entrance
        {2, 2, "Zeile 2, Spalte 2, offen: oben, unten"},                // a corridor
        {2, 3, "Zeile 2, Spalte 3, offen: oben, rechts, unten, links"}, // a junction
        {3, 4, "Zeile 3, Spalte 4, offen: links, Ausgang rechts"},      // the exit
        {3, 1, "Zeile 3, Spalte 1, offen: außen links"},
        {3, 3, "Zeile 3, Spalte 3, nichts offen"}, // above 15: no step, as the walk has it
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Ansagetexte::Ort(feld, DreiMalVierZustand, f.zeile, f.spalte).toStdString(), f.gesagt);
}

TEST(Ansagetexte, NameBothOpeningsOfACellThatIsEntranceAndExit)
{
    // (1, 1) open at the top and on the left; the entrance at the top.
    const Feld ecke = Gitter({{9, 0}, {0, 0}});
    EXPECT_EQ(Ansagetexte::Ort(ecke, Zustand{2, 2, 9, 1, 1, Unten, 1, 1}, 1, 1).toStdString(),
              "Zeile 1, Spalte 1, offen: Eingang oben, Ausgang links");
    EXPECT_EQ(Ansagetexte::Irrgarten(ecke, Zustand{2, 2, 9, 1, 1, Unten, 1, 1}).toStdString(),
              "Irrgarten mit 2 Zeilen und 2 Spalten. Eingang oben in Spalte 1, Ausgang links in Zeile 1.");
    // One opening for both.
    const Feld oben = Gitter({{1, 0}, {0, 0}});
    EXPECT_EQ(Ansagetexte::Ort(oben, Zustand{2, 2, 9, 1, 1, Unten, 1, 1}, 1, 1).toStdString(),
              "Zeile 1, Spalte 1, offen: Eingang und Ausgang oben");
}

TEST(Ansagetexte, SayTheSizeAndWhereTheEntranceAndTheExitAre)
{
    EXPECT_EQ(Ansagetexte::Irrgarten(Gitter(DreiMalVier), DreiMalVierZustand).toStdString(),
              "Irrgarten mit 3 Zeilen und 4 Spalten. Eingang oben in Spalte 2, Ausgang rechts in Zeile 3.");
    // Without an opening the cell itself.
    EXPECT_EQ(Ansagetexte::Irrgarten(Gitter({{0, 0}, {0, 0}}), Zustand{2, 2, 9, 1, 1, 0, 2, 2}).toStdString(),
              "Irrgarten mit 2 Zeilen und 2 Spalten. Eingang in Zeile 1, Spalte 1, Ausgang in Zeile 2, Spalte 2.");
}

TEST(Ansagetexte, NameTheSidesThatTheGeneratorOpened)
{
    const char* const seiten[] = {"oben", "rechts", "unten", "links"};
    for (int eingangWahl = 0; eingangWahl < 4; ++eingangWahl) {
        for (int ausgangWahl = 0; ausgangWahl < 4; ++ausgangWahl) {
            Feld feld;
            Zustand z;
            Uhrzufall zufall(static_cast<std::uint64_t>(eingangWahl * 4 + ausgangWahl + 1));
            BaueIrrgarten(feld, 30, 50, 9, eingangWahl, ausgangWahl, zufall, z);
            const auto ort = [&](int wahl, std::int32_t zeile, std::int32_t spalte) {
                std::ostringstream text;
                text << seiten[wahl] << (wahl % 2 == 0 ? " in Spalte " : " in Zeile ")
                     << (wahl % 2 == 0 ? spalte : zeile);
                return text.str();
            };
            EXPECT_EQ(Ansagetexte::Irrgarten(feld, z).toStdString(),
                      "Irrgarten mit 30 Zeilen und 50 Spalten. Eingang " + ort(eingangWahl, z.EingangZeile, z.EingangSpalte)
                          + ", Ausgang " + ort(ausgangWahl, z.AusgangZeile, z.AusgangSpalte) + ".");
        }
    }
}

// The route's directions, a run of one heading told as one, in the announcement where there
// are few runs; many are left to the picture's description.
TEST(Ansagetexte, SayTheRouteItsLengthAndWhereShortItsDirections)
{
    using Ansagetexte::Richtungsfolge;
    using Ansagetexte::Weg;
    const std::vector<std::size_t> kurz = {2, 2, 2, 1, 1, 0, 1};
    EXPECT_EQ(Richtungsfolge(kurz).toStdString(), "3 unten, 2 rechts, 1 oben, 1 rechts");
    EXPECT_EQ(Richtungsfolge({3}).toStdString(), "1 links");
    EXPECT_EQ(Richtungsfolge({}).toStdString(), "");
    EXPECT_EQ(Weg(8, kurz).toStdString(), "Weg eingezeichnet, 8 Zellen lang: 3 unten, 2 rechts, 1 oben, 1 rechts.");
    EXPECT_EQ(Weg(1, {}).toStdString(), "Weg eingezeichnet, 1 Zelle lang.");
    EXPECT_EQ(Ansagetexte::Wegbeschreibung(8, kurz).toStdString(), "8 Zellen lang: 3 unten, 2 rechts, 1 oben, 1 rechts");
    EXPECT_EQ(Ansagetexte::Wegbeschreibung(1, {}).toStdString(), "1 Zelle lang");

    // Exactly as many runs as are said, and one more.
    std::vector<std::size_t> zickzack;
    for (std::size_t i = 0; i < Ansagetexte::KurzerWeg; ++i)
        zickzack.push_back(i % 2 == 0 ? 2 : 1);
    EXPECT_EQ(Weg(9, zickzack).toStdString(),
              "Weg eingezeichnet, 9 Zellen lang: 1 unten, 1 rechts, 1 unten, 1 rechts, 1 unten, 1 rechts, 1 unten, 1 rechts.");
    zickzack.push_back(2);
    zickzack.push_back(2);
    EXPECT_EQ(Weg(11, zickzack).toStdString(),
              "Weg eingezeichnet, 11 Zellen lang, 9 Abschnitte. Die Richtungen stehen in der Beschreibung des Bildes.");
}

TEST(Ansagetexte, SayAWallWithWhereTheWalkerStandsAndAFieldsValueWithItsName)
{
    EXPECT_EQ(Ansagetexte::Wand(Gitter(DreiMalVier), DreiMalVierZustand, 2, 3).toStdString(),
              "Wand. Zeile 2, Spalte 3, offen: oben, rechts, unten, links");
    EXPECT_EQ(Ansagetexte::Feldwert(QStringLiteral("Länge"), 52), QStringLiteral("Länge 52"));
}
