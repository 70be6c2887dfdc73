// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a screen reader says, for hand-made grids and for generated mazes.
#include "ui/ansagetexte.h"

#include "core/generator.h"
#include "support/invarianten.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Three rows by four columns, entrance at the top of (1, 2), exit on the right of (3, 4). The
// cells that the table below names: a corner, the entrance, a corridor, a junction, a dead end,
// the exit, a cell open only to the outside away from both, and a value that is open nowhere.
const std::vector<std::vector<int>> DreiMalVier = {
    {6, 13, 0, 0},
    {1, 5, 15, 0},
    {8, 0, 31, 10},
};
const Zustand DreiMalVierZustand{3, 4, 9, 1, 2, Unten, 3, 4};

} // namespace

// What the next key is chosen by comes first, the position only where the player asks.
TEST(Ansagetexte, SayWhatACellOffersFirstAndTheRowAndColumnOnlyWhereAsked)
{
    const Feld feld = Gitter(DreiMalVier);
    struct Fall {
        std::int32_t zeile, spalte;
        const char* schritt;
        const char* wand;
        const char* standort;
    };
    const Fall faelle[] = {
        {1, 1, "rechts, unten", "Wand; rechts, unten", "rechts, unten; Zeile 1, Spalte 1"}, // a corner
        {1, 2, "unten, links; Eingang", "Wand; unten, links; Eingang", "unten, links; Eingang; Zeile 1, Spalte 2"},
        {2, 2, "oben, unten", "Wand; oben, unten", "oben, unten; Zeile 2, Spalte 2"}, // a corridor
        {2, 3, "oben, rechts, unten, links", "Wand; oben, rechts, unten, links",
         "oben, rechts, unten, links; Zeile 2, Spalte 3"},                      // a junction
        {2, 1, "Sackgasse", "Wand; Sackgasse", "oben; Zeile 2, Spalte 1"},      // a dead end
        {3, 4, "Sackgasse; Ausgang", "Wand; Sackgasse; Ausgang", "links; Ausgang; Zeile 3, Spalte 4"},
        {3, 1, "nichts offen", "Wand; nichts offen", "nichts offen; Zeile 3, Spalte 1"}, // open to the outside only
        {3, 3, "nichts offen", "Wand; nichts offen", "nichts offen; Zeile 3, Spalte 3"}, // above 15, as the walk has it
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Ansagetexte::Schritt(feld, DreiMalVierZustand, f.zeile, f.spalte).toStdString(), f.schritt);
        EXPECT_EQ(Ansagetexte::Wand(feld, DreiMalVierZustand, f.zeile, f.spalte).toStdString(), f.wand);
        EXPECT_EQ(Ansagetexte::Standort(feld, DreiMalVierZustand, f.zeile, f.spalte).toStdString(), f.standort);
    }
}

// At the end of a walk along a corridor: the choices besides the way back, as a hand on the
// right wall meets them, the way back, and how far it went.
TEST(Ansagetexte, SayAStopsChoicesTheWayBackAndTheCellsWalked)
{
    const Feld feld = Gitter(DreiMalVier);
    struct Fall {
        std::int32_t zeile, spalte;
        std::size_t zurueck;
        std::int32_t zellen;
        const char* gesagt;
    };
    const Fall faelle[] = {
        // Came in from the left: right turn down, straight on right, left turn up.
        {2, 3, 3, 4, "unten, rechts, oben; zurück links; 4 Zellen"},
        {2, 3, 0, 2, "links, unten, rechts; zurück oben; 2 Zellen"},
        {2, 3, 2, 3, "rechts, oben, links; zurück unten; 3 Zellen"},
        {2, 1, 0, 1, "Sackgasse; zurück oben; 1 Zelle"},
        {1, 2, 3, 2, "unten; Eingang; zurück links; 2 Zellen"},
        {1, 1, 2, 7, "rechts; zurück unten; 7 Zellen"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Ansagetexte::Halt(feld, DreiMalVierZustand, f.zeile, f.spalte, f.zurueck, f.zellen).toStdString(),
                  f.gesagt);
}

TEST(Ansagetexte, NameBothOpeningsOfACellThatIsEntranceAndExit)
{
    // (1, 1) open at the top and on the left; the entrance at the top.
    const Feld ecke = Gitter({{9, 0}, {0, 0}});
    EXPECT_EQ(Ansagetexte::Standort(ecke, Zustand{2, 2, 9, 1, 1, Unten, 1, 1}, 1, 1).toStdString(),
              "nichts offen; Eingang; Ausgang; Zeile 1, Spalte 1");
    EXPECT_EQ(Ansagetexte::Irrgarten(ecke, Zustand{2, 2, 9, 1, 1, Unten, 1, 1}).toStdString(),
              "Irrgarten mit 2 Zeilen und 2 Spalten. Eingang oben in Spalte 1, Ausgang links in Zeile 1.");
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
// are few runs; many are said one section at a time.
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
    EXPECT_EQ(Ansagetexte::Wegabschnitt(2, 4, Abschnitt{2, 1}).toStdString(), "Abschnitt 2 von 4: 2 rechts");

    // Exactly as many runs as are said, and one more.
    std::vector<std::size_t> zickzack;
    for (std::size_t i = 0; i < Ansagetexte::KurzerWeg; ++i)
        zickzack.push_back(i % 2 == 0 ? 2 : 1);
    EXPECT_EQ(Weg(9, zickzack).toStdString(),
              "Weg eingezeichnet, 9 Zellen lang: 1 unten, 1 rechts, 1 unten, 1 rechts, 1 unten, 1 rechts, 1 unten, 1 rechts.");
    zickzack.push_back(2);
    zickzack.push_back(2);
    EXPECT_EQ(Weg(11, zickzack).toStdString(),
              "Weg eingezeichnet, 11 Zellen lang, 9 Abschnitte; die Pfeiltasten auf dem Bild sagen sie einzeln.");
}

// The picture says what it shows. With the route drawn, which a reader reads first when the
// picture takes the focus after "Wegsuche", that is what "Wegsuche" says and the maze's size.
TEST(Ansagetexte, DescribeThePictureShortlyWithTheRouteFirst)
{
    const Zustand z{2, 3, 9, 1, 2, Unten, 2, 3};
    const std::string irrgarten =
        "Irrgarten mit 2 Zeilen und 3 Spalten, Ganghöhe 9; Eingang in Zeile 1, Spalte 2, Ausgang in Zeile 2, Spalte 3";
    EXPECT_EQ(Ansagetexte::Bild(nullptr, std::nullopt, std::nullopt).toStdString(), "Noch kein Irrgarten");
    EXPECT_EQ(Ansagetexte::Bild(&z, std::nullopt, std::nullopt).toStdString(), irrgarten);
    EXPECT_EQ(Ansagetexte::Bild(&z, std::nullopt, Ansagetexte::Ort{1, 1}).toStdString(),
              irrgarten + "; Wanderer in Zeile 1, Spalte 1");
    const std::vector<std::size_t> kurz{2, 1};
    EXPECT_EQ(Ansagetexte::Bild(&z, Ansagetexte::Wegbild{3, &kurz}, Ansagetexte::Ort{1, 1}).toStdString(),
              "Weg eingezeichnet, 3 Zellen lang: 1 unten, 1 rechts. Irrgarten mit 2 Zeilen und 3 Spalten.");
    const std::vector<std::size_t> zickzack{2, 1, 2, 1, 2, 1, 2, 1, 2};
    EXPECT_EQ(Ansagetexte::Bild(&z, Ansagetexte::Wegbild{10, &zickzack}, std::nullopt).toStdString(),
              "Weg eingezeichnet, 10 Zellen lang, 9 Abschnitte; die Pfeiltasten auf dem Bild sagen sie einzeln. "
              "Irrgarten mit 2 Zeilen und 3 Spalten.");
}

TEST(Ansagetexte, SayAFieldsValueWithItsName)
{
    EXPECT_EQ(Ansagetexte::Feldwert(QStringLiteral("Länge"), 52), QStringLiteral("Länge 52"));
    EXPECT_EQ(Ansagetexte::Ziel(), QStringLiteral("Prima, du hast das Ziel erreicht!"));
}
