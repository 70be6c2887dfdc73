// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/wegsuche.h"

#include "core/generator.h"
#include "core/geometrie.h"
#include "drawing/raster.h"
#include "drawing/zeichnung.h"
#include "support/aufzeichnende_leinwand.h"
#include "support/invarianten.h"
#include "support/serpentine.h"
#include "support/zaehlende_allokation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <bit>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr Farbe Ro = Farben::Rot;

Zustand Lage(std::int32_t laenge, std::int32_t breite, std::int32_t gang, Zelle eingang,
             std::int32_t eingangRichtung, Zelle ausgang)
{
    Zustand z;
    z.Laenge = laenge;
    z.Breite = breite;
    z.Gang = gang;
    z.EingangZeile = eingang.zeile;
    z.EingangSpalte = eingang.spalte;
    z.EingangRichtung = eingangRichtung;
    z.AusgangZeile = ausgang.zeile;
    z.AusgangSpalte = ausgang.spalte;
    return z;
}

Zelle Eingang(const Zustand& z) { return {z.EingangZeile, z.EingangSpalte}; }
Zelle Ausgang(const Zustand& z) { return {z.AusgangZeile, z.AusgangSpalte}; }

// The walls as the drawing alone draws them.
std::vector<Strecke> Mauern(const Feld& feld, const Zustand& z)
{
    AufzeichnendeLeinwand leinwand;
    ZeichneIrrgarten(leinwand, feld, z.Laenge, z.Breite, z.Gang);
    return leinwand.linien;
}

// The recorded lines split at the first red one.
struct Linien {
    std::vector<Strecke> waende;
    std::vector<Strecke> rote;
};

Linien Teile(const std::vector<Strecke>& linien)
{
    const auto erste = std::find_if(linien.begin(), linien.end(), [](const Strecke& s) { return s.farbe == Ro; });
    return {{linien.begin(), erste}, {erste, linien.end()}};
}

// One red segment per move, from centre point to centre point.
std::vector<Strecke> Route(const std::vector<Zelle>& weg, std::int32_t gang)
{
    std::vector<Strecke> route;
    for (std::size_t i = 0; i + 1 < weg.size(); ++i) {
        const Punkt a = Mittelpunkt(weg[i].zeile, weg[i].spalte, gang);
        const Punkt b = Mittelpunkt(weg[i + 1].zeile, weg[i + 1].spalte, gang);
        route.push_back({a.x, a.y, b.x, b.y, Ro});
    }
    return route;
}

// Compares long line sequences and names only the first difference.
testing::AssertionResult GleicheLinien(const std::vector<Strecke>& ist, const std::vector<Strecke>& soll)
{
    const std::size_t n = std::min(ist.size(), soll.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!(ist[i] == soll[i]))
            return testing::AssertionFailure() << "line " << i << " is " << ist[i] << ", expected " << soll[i];
    if (ist.size() != soll.size())
        return testing::AssertionFailure() << ist.size() << " lines, expected " << soll.size();
    return testing::AssertionSuccess();
}

// Where a label beside a side of a cell starts.
Beschriftung Schild(const char* text, std::uint8_t seite, Zelle zelle, std::int32_t g)
{
    const std::int32_t x = zelle.spalte * g;
    const std::int32_t y = zelle.zeile * g;
    switch (seite) {
    case Oben: return {x + 2, y - 3, text};
    case Rechts: return {x + 15, y, text};
    case Unten: return {x + 2, y + 18, text};
    default: return {x - 4, y, text};
    }
}

// The number of walks, from the route and the grid alone. A walk at a cell with several exits
// takes the one of highest rank (left, bottom, right, top), so the first walk goes straight
// unless some route cell is open on a side, other than the way in, that ranks above the way on;
// only such a detour gives the first walk a higher junction count than the second. Three walks
// when no route cell before the exit has three or four open sides, four when the first walk goes
// straight, five otherwise.
int ErwarteteGaenge(const Feld& feld, const std::vector<Zelle>& weg, std::uint8_t eintritt)
{
    bool abzweigung = false;
    bool umweg = false;
    for (std::size_t i = 0; i + 1 < weg.size(); ++i) {
        const std::uint8_t wert = feld.feld(weg[i].zeile, weg[i].spalte);
        const std::uint8_t rein = i == 0 ? eintritt : SeiteZu(weg[i], weg[i - 1]);
        const std::uint8_t raus = SeiteZu(weg[i], weg[i + 1]);
        abzweigung = abzweigung || std::popcount(wert) >= 3;
        for (const Richtung& d : Richtungen)
            if ((wert & d.bit) != 0 && d.bit != rein && d.bit > raus)
                umweg = true;
    }
    return !abzweigung ? 3 : !umweg ? 4 : 5;
}

// Records every call in order, for the sequence of pen colours, lines and texts.
class Protokoll final : public Leinwand {
public:
    std::int32_t Breite() const override { return 684; }
    std::int32_t Hoehe() const override { return 516; }
    void StiftFarbe(Farbe f) override
    {
        eintraege.push_back("pen " + std::to_string(f.rot) + " " + std::to_string(f.gruen) + " " + std::to_string(f.blau));
    }
    void Linie(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { eintraege.push_back("line"); }
    void PinselFarbe(Farbe) override { eintraege.push_back("brush"); }
    void FuelleRechteck(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { eintraege.push_back("fill"); }
    void SetzePixel(std::int32_t, std::int32_t, Farbe) override { eintraege.push_back("pixel"); }
    void SchreibeText(std::int32_t, std::int32_t, std::string_view text) override
    {
        eintraege.push_back("text " + std::string(text));
    }
    std::vector<std::string> eintraege;
};

// Draws nowhere and keeps nothing, so that it allocates nothing either.
class StilleLeinwand final : public Leinwand {
public:
    std::int32_t Breite() const override { return 684; }
    std::int32_t Hoehe() const override { return 516; }
    void StiftFarbe(Farbe f) override { stift = f; }
    void Linie(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++linien; }
    void PinselFarbe(Farbe) override {}
    void FuelleRechteck(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void SetzePixel(std::int32_t, std::int32_t, Farbe) override {}
    void SchreibeText(std::int32_t, std::int32_t, std::string_view) override { ++texte; }
    Farbe stift{};
    int linien = 0;
    int texte = 0;
};

// The 2 x 3 maze whose first walk explores two dead ends. Cell (1, 3) is a branch to the right of
// (1, 2), which ranks below the route's way down; its value opens it to the outside at the top,
// so a walk that entered it would step out of the maze and fail.
Feld ZweiMalDrei() { return Gitter({{2, 15, 9}, {2, 11, 10}}); }

// A 2 x 2 maze without junctions.
Feld ZweiMalZwei() { return Gitter({{6, 9}, {3, 12}}); }

} // namespace

TEST(SucheWeg, HandMadeExamplesWalkAndDrawAsTraced)
{
    struct Fall {
        const char* name;
        Feld feld;
        Zustand zustand;
        int ausgangWahl;
        int gaenge;
        std::vector<Strecke> rote;
        std::vector<Beschriftung> texte;
    };
    const Fall faelle[] = {
        {"2 x 3, two dead ends on the first walk", ZweiMalDrei(), Lage(2, 3, 9, {1, 2}, 4, {2, 3}), 1, 5,
         {{29, 20, 29, 29, Ro}, {29, 29, 38, 29, Ro}},
         {{20, 6, "S"}, {42, 18, "Z"}}},
        {"2 x 2, no junction", ZweiMalZwei(), Lage(2, 2, 9, {1, 2}, 4, {2, 2}), 2, 3,
         {{29, 20, 20, 20, Ro}, {20, 20, 20, 29, Ro}, {20, 29, 29, 29, Ro}},
         {{20, 6, "S"}, {20, 36, "Z"}}},
        // Bits above the four sides open nothing, but such a value counts as a junction.
        {"2 x 2, a value of 16 or more on the route", Gitter({{6, 16 | 9}, {3, 12}}),
         Lage(2, 2, 9, {1, 2}, 4, {2, 2}), 2, 4,
         {{29, 20, 20, 20, Ro}, {20, 20, 20, 29, Ro}, {20, 29, 29, 29, Ro}},
         {{20, 6, "S"}, {20, 36, "Z"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Feld vorher = f.feld;
        AufzeichnendeLeinwand leinwand;
        EXPECT_EQ(SucheWeg(leinwand, f.feld, f.zustand, f.ausgangWahl).gaenge, f.gaenge);
        const Linien linien = Teile(leinwand.linien);
        EXPECT_EQ(linien.waende, Mauern(f.feld, f.zustand));
        EXPECT_EQ(linien.rote, f.rote);
        EXPECT_EQ(leinwand.texte, f.texte);
        EXPECT_EQ(leinwand.stift, Ro);
        EXPECT_EQ(f.feld, vorher);
    }
}

TEST(SucheWeg, RedrawsInGreenThenLabelsThenDrawsInRed)
{
    Protokoll protokoll;
    const Zustand z = Lage(2, 3, 9, {1, 2}, 4, {2, 3});
    SucheWeg(protokoll, ZweiMalDrei(), z, 1);

    std::vector<std::string> erwartet{"pen 0 128 0"};
    erwartet.insert(erwartet.end(), Mauern(ZweiMalDrei(), z).size(), "line");
    for (const char* e : {"pen 255 0 0", "text S", "text Z", "line", "line"})
        erwartet.emplace_back(e);
    EXPECT_EQ(protokoll.eintraege, erwartet);
}

TEST(SucheWeg, GeneratedMazesGetTheirOneRouteAndItsLengthInThePredictedNumberOfWalks)
{
    struct Groesse {
        std::int32_t laenge, breite, gang;
        std::uint64_t saaten;
    };
    const Groesse groessen[] = {
        {1, 1, 9, 1},    {1, 2, 9, 4},     {1, 13, 9, 4},   {1, 250, 3, 2},  {2, 1, 9, 4},
        {13, 1, 9, 4},   {200, 1, 3, 2},   {2, 2, 9, 6},    {3, 7, 7, 4},    {16, 16, 5, 4},
        {52, 71, 9, 2},  {157, 213, 3, 1}, {200, 250, 3, 1},
    };
    std::map<int, int> haeufigkeit;
    for (const Groesse& g : groessen) {
        for (int eingangWahl = 0; eingangWahl < 4; ++eingangWahl) {
            for (int ausgangWahl = 0; ausgangWahl < 4; ++ausgangWahl) {
                for (std::uint64_t saat = 1; saat <= g.saaten; ++saat) {
                    std::ostringstream fall;
                    fall << g.laenge << " x " << g.breite << ", sides " << eingangWahl << " / " << ausgangWahl
                         << ", seed " << saat;
                    SCOPED_TRACE(fall.str());
                    Feld feld;
                    Zustand z;
                    Uhrzufall zufall(saat * 1000 + static_cast<std::uint64_t>(eingangWahl * 4 + ausgangWahl));
                    BaueIrrgarten(feld, g.laenge, g.breite, g.gang, eingangWahl, ausgangWahl, zufall, z);
                    const Feld vorher = feld;

                    AufzeichnendeLeinwand leinwand;
                    const auto [gaenge, zellen] = SucheWeg(leinwand, feld, z, ausgangWahl);

                    ASSERT_EQ(feld, vorher);
                    const Linien linien = Teile(leinwand.linien);
                    ASSERT_TRUE(GleicheLinien(linien.waende, Mauern(feld, z)));
                    const std::uint8_t oeffnung = Richtungen[static_cast<std::size_t>(eingangWahl)].bit;
                    const std::vector<Beschriftung> texte{
                        Schild("S", oeffnung, Eingang(z), g.gang),
                        Schild("Z", Richtungen[static_cast<std::size_t>(ausgangWahl)].bit, Ausgang(z), g.gang)};
                    ASSERT_EQ(leinwand.texte, texte);
                    // The route's length, which the window announces, is the shortest route's.
                    const std::vector<Zelle> weg = WegDurchBreitensuche(feld, g.laenge, g.breite, Eingang(z), Ausgang(z));
                    ASSERT_EQ(zellen, static_cast<std::int32_t>(weg.size()));
                    if (Eingang(z) == Ausgang(z)) {
                        ASSERT_EQ(gaenge, 0);
                        ASSERT_TRUE(linien.rote.empty());
                    } else {
                        ASSERT_GE(weg.size(), 2u);
                        ASSERT_TRUE(GleicheLinien(linien.rote, Route(weg, g.gang)));
                        ASSERT_EQ(gaenge, ErwarteteGaenge(feld, weg, oeffnung));
                    }
                    ++haeufigkeit[gaenge];
                }
            }
        }
    }
    // The mazes above reach every outcome, so each branch of the prediction was checked.
    EXPECT_EQ(haeufigkeit.size(), 4u);
    for (int gaenge : {0, 3, 4, 5})
        EXPECT_GT(haeufigkeit[gaenge], 0) << gaenge << " walks";
}

// A plus-shaped 3 x 3 maze: the centre joins the middle cell of each side, and each of those
// one corner. The exit is the top-left corner, opened on the left.
TEST(SucheWeg, LabelsBesideTheEntranceAndOnTheSelectedSideOfTheExitCell)
{
    const Feld kreuz = Gitter({{2 | Links, 12, 4}, {6, 15, 9}, {1, 3, 8}});
    struct EingangFall {
        std::int32_t richtung;
        Zelle zelle;
        std::uint8_t oeffnung;
        Beschriftung s;
    };
    const EingangFall eingaenge[] = {
        {4, {1, 2}, Oben, {20, 6, "S"}},
        {8, {2, 3}, Rechts, {42, 18, "S"}},
        {1, {3, 2}, Unten, {20, 45, "S"}},
        {2, {2, 1}, Links, {5, 18, "S"}},
    };
    // The maze's exit is open on the left, whatever side is selected when the search runs.
    const Beschriftung ausgaenge[] = {{11, 6, "Z"}, {24, 9, "Z"}, {11, 27, "Z"}, {5, 9, "Z"}};

    for (const EingangFall& e : eingaenge) {
        Feld feld = kreuz;
        feld.feld(e.zelle.zeile, e.zelle.spalte) |= e.oeffnung;
        const Zustand z = Lage(3, 3, 9, e.zelle, e.richtung, {1, 1});
        const std::vector<Strecke> route
            = Route(WegDurchBreitensuche(feld, 3, 3, e.zelle, {1, 1}), 9);
        for (int wahl = 0; wahl < 4; ++wahl) {
            SCOPED_TRACE("heading " + std::to_string(e.richtung) + ", exit item " + std::to_string(wahl));
            AufzeichnendeLeinwand leinwand;
            const int gaenge = SucheWeg(leinwand, feld, z, wahl).gaenge;
            EXPECT_EQ(gaenge, ErwarteteGaenge(feld, WegDurchBreitensuche(feld, 3, 3, e.zelle, {1, 1}), e.oeffnung));
            EXPECT_EQ(leinwand.texte, (std::vector<Beschriftung>{e.s, ausgaenge[wahl]}));
            EXPECT_EQ(Teile(leinwand.linien).rote, route);
        }
    }
}

TEST(SucheWeg, LabelsAtTheSmallestCorridorAreNotClamped)
{
    Feld feld = Gitter({{2 | Links, 12, 4}, {6 | Links, 15, 9}, {1, 3, 8}});
    const Zustand z = Lage(3, 3, 3, {2, 1}, 2, {1, 1});
    AufzeichnendeLeinwand leinwand;
    SucheWeg(leinwand, feld, z, 0);
    EXPECT_EQ(leinwand.texte, (std::vector<Beschriftung>{{-1, 6, "S"}, {5, 0, "Z"}}));

    // On the real picture the labels are clipped, and the route starts at the entrance centre.
    Raster raster;
    SucheWeg(raster, feld, z, 0);
    EXPECT_EQ(raster.Pixel(17, 20), Ro);
}

// On the real picture each label's box is one 13-pixel line of the picture's face high,
// wherever the corridor size puts it (clipped at the top where it starts above the picture).
TEST(SucheWeg, LabelBoxesAreOneLineHighAtEveryCorridorSize)
{
    constexpr Farbe Grund{0, 0, 255}; // none of the program's colours, to tell the boxes apart
    const Feld kreuz = Gitter({{2 | Links, 12 | Oben, 4}, {6, 15, 9}, {1, 3, 8}});
    for (const std::int32_t g : {3, 9, 17}) {
        SCOPED_TRACE("corridor size " + std::to_string(g));
        Raster raster;
        raster.PinselFarbe(Grund);
        raster.FuelleRechteck(0, 0, raster.Breite(), raster.Hoehe());
        raster.PinselFarbe(Farben::Weiss);
        SucheWeg(raster, kreuz, Lage(3, 3, g, {1, 2}, 4, {1, 1}), 3);

        // "S" above cell (1, 2), "Z" left of cell (1, 1).
        const struct {
            std::int32_t x, y;
        } ecken[] = {{2 * g + 2, g - 3}, {g - 4, g}};
        for (const auto& [ex, ey] : ecken) {
            int oben = INT_MAX, unten = INT_MIN;
            for (std::int32_t y = std::max(ey - 3, 0); y < ey + 20; ++y)
                for (std::int32_t x = std::max(ex, 0); x < ex + 6; ++x) {
                    const Farbe f = raster.Pixel(x, y);
                    if (f == Farben::Weiss || f == Farben::Schwarz) {
                        oben = std::min(oben, y);
                        unten = std::max(unten, y);
                    }
                }
            EXPECT_EQ(oben, std::max(ey, 0)) << "box at " << ex << ", " << ey;
            EXPECT_EQ(unten, ey + 12) << "box at " << ex << ", " << ey;
        }
    }
}

TEST(SucheWeg, ExitItemOutsideTheFourSidesWritesNoZ)
{
    const Feld feld = ZweiMalDrei();
    const Zustand z = Lage(2, 3, 9, {1, 2}, 4, {2, 3});
    AufzeichnendeLeinwand mitZ;
    const int gaenge = SucheWeg(mitZ, feld, z, 1).gaenge;
    for (int wahl : {-1, 4, 99}) {
        SCOPED_TRACE(wahl);
        AufzeichnendeLeinwand leinwand;
        EXPECT_EQ(SucheWeg(leinwand, feld, z, wahl).gaenge, gaenge);
        EXPECT_EQ(leinwand.texte, (std::vector<Beschriftung>{{20, 6, "S"}}));
        EXPECT_EQ(leinwand.linien, mitZ.linien);
    }
}

// Entrance and exit in one cell: the labels are written, no walk is made and nothing red drawn.
TEST(SucheWeg, EntranceCellThatIsAlsoTheExitCellMakesNoWalk)
{
    // A U through the four cells of a 2 x 2 maze, open nowhere to the outside yet.
    const Feld u = Gitter({{4, 4}, {3, 9}});
    struct Fall {
        const char* name;
        Zelle zelle;
        std::uint8_t oeffnungen;
        std::int32_t richtung;
        int ausgangWahl;
        Beschriftung s, z;
    };
    const Fall faelle[] = {
        {"one opening at the top of (1, 2)", {1, 2}, Oben, 4, 0, {20, 6, "S"}, {20, 6, "Z"}},
        {"corner (2, 2), entrance right, exit bottom", {2, 2}, Rechts | Unten, 8, 2, {33, 18, "S"}, {20, 36, "Z"}},
        {"corner (1, 1), entrance left, exit top", {1, 1}, Links | Oben, 2, 0, {5, 9, "S"}, {11, 6, "Z"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Feld feld = u;
        feld.feld(f.zelle.zeile, f.zelle.spalte) |= f.oeffnungen;
        const Feld vorher = feld;
        const Zustand z = Lage(2, 2, 9, f.zelle, f.richtung, f.zelle);
        AufzeichnendeLeinwand leinwand;
        EXPECT_EQ(SucheWeg(leinwand, feld, z, f.ausgangWahl), (Suchergebnis{.gaenge = 0, .wegzellen = 1}));
        EXPECT_EQ(leinwand.linien, Mauern(feld, z));
        EXPECT_EQ(leinwand.texte, (std::vector<Beschriftung>{f.s, f.z}));
        EXPECT_EQ(leinwand.stift, Ro);
        EXPECT_EQ(feld, vorher);
    }
}

// Entry 1 holds the entrance, so n junctions on the way need n + 1 entries.
TEST(SucheWeg, JunctionStackHoldsThreeThousandEntries)
{
    {
        const Schlange s = Serpentine(2999);
        AufzeichnendeLeinwand leinwand;
        EXPECT_EQ(SucheWeg(leinwand, s.feld, s.zustand, 1).gaenge, 4);
        EXPECT_TRUE(GleicheLinien(Teile(leinwand.linien).rote, Route(s.weg, 3)));
    }
    {
        const Schlange s = Serpentine(3000);
        const Feld vorher = s.feld;
        AufzeichnendeLeinwand leinwand;
        EXPECT_THROW(SucheWeg(leinwand, s.feld, s.zustand, 1), Bereichsfehler);
        // Walls and labels stay; the failure comes on the first walk, which draws nothing.
        const Linien linien = Teile(leinwand.linien);
        EXPECT_TRUE(GleicheLinien(linien.waende, Mauern(s.feld, s.zustand)));
        EXPECT_TRUE(linien.rote.empty());
        EXPECT_EQ(leinwand.texte.size(), 2u);
        EXPECT_EQ(s.feld, vorher);
    }
}

// Grids whose walk steps out of the rectangle onto cells that an earlier maze left behind. Those
// stale cells lead on to the exit, as the search over the wider rectangle shows, so only the
// rectangle stops the walk.
TEST(SucheWeg, WalkThatWouldLeaveTheRectangleRaisesRangeError)
{
    struct Fall {
        const char* name;
        std::vector<std::vector<int>> zeilen;
        Zelle eingang;
        std::int32_t richtung;
        Zelle ausgang;
        std::int32_t laenge, breite;
        std::int32_t weiteLaenge, weiteBreite;
    };
    const Fall faelle[] = {
        {"down out of the last row", {{3, 12, 6}, {0, 3, 9}}, {1, 1}, 4, {1, 3}, 1, 3, 2, 3},
        {"right out of the last column", {{3, 12}, {0, 5}, {6, 9}}, {1, 1}, 4, {3, 1}, 3, 1, 3, 2},
        {"back out through the entrance", {{4, 4}, {3, 9}}, {1, 1}, 1, {1, 2}, 1, 2, 2, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Feld feld = Gitter(f.zeilen);
        const Zustand eng = Lage(f.laenge, f.breite, 9, f.eingang, f.richtung, f.ausgang);
        AufzeichnendeLeinwand leinwand;
        EXPECT_THROW(SucheWeg(leinwand, feld, eng, 2), Bereichsfehler);
        EXPECT_TRUE(Teile(leinwand.linien).rote.empty());
        EXPECT_EQ(leinwand.texte.size(), 2u);

        const Zustand weit = Lage(f.weiteLaenge, f.weiteBreite, 9, f.eingang, f.richtung, f.ausgang);
        AufzeichnendeLeinwand weiter;
        EXPECT_GE(SucheWeg(weiter, feld, weit, 2).gaenge, 3);
        const std::vector<Strecke> rote = Teile(weiter.linien).rote;
        ASSERT_FALSE(rote.empty());
        const Punkt ziel = Mittelpunkt(f.ausgang.zeile, f.ausgang.spalte, 9);
        EXPECT_EQ((Punkt{rote.back().x2, rote.back().y2}), ziel);
    }
}

// A state the generator never writes: no heading into the maze, or an entrance off the rectangle.
TEST(SucheWeg, EntranceWithoutAWayInRaisesRangeError)
{
    struct Fall {
        const char* name;
        Zustand zustand;
        std::vector<Beschriftung> texte;
    };
    const Fall faelle[] = {
        {"heading 0", Lage(2, 3, 9, {1, 2}, 0, {2, 3}), {{42, 18, "Z"}}},
        {"heading 3", Lage(2, 3, 9, {1, 2}, 3, {2, 3}), {{42, 18, "Z"}}},
        {"entrance below the last row", Lage(2, 3, 9, {3, 2}, 4, {2, 3}), {{20, 24, "S"}, {42, 18, "Z"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AufzeichnendeLeinwand leinwand;
        EXPECT_THROW(SucheWeg(leinwand, ZweiMalDrei(), f.zustand, 1), Bereichsfehler);
        EXPECT_EQ(leinwand.linien, Mauern(ZweiMalDrei(), f.zustand));
        EXPECT_EQ(leinwand.texte, f.texte);
    }
}

TEST(SucheWeg, AllocatesNothing)
{
    Feld feld;
    Zustand z;
    Uhrzufall zufall(11);
    BaueIrrgarten(feld, 157, 213, 3, 0, 2, zufall, z);
    StilleLeinwand leinwand;
    int gaenge = 0;
    std::size_t anzahl = 0;
    {
        const Allokationszaehler zaehler;
        gaenge = SucheWeg(leinwand, feld, z, 2).gaenge;
        anzahl = zaehler.Anzahl();
    }
    EXPECT_EQ(anzahl, 0u);
    EXPECT_GE(gaenge, 3);
    EXPECT_GT(leinwand.linien, 157 * 213);
    EXPECT_EQ(leinwand.texte, 2);
}
