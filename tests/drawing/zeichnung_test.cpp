// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/raster.h"
#include "drawing/zeichnung.h"

#include "core/generator.h"
#include "support/aufzeichnende_leinwand.h"
#include "support/invarianten.h"
#include "support/skript_zufall.h"
#include "support/zaehlende_allokation.h"

#include <gtest/gtest.h>

namespace {

constexpr Farbe G = Farben::Gruen;

Feld ZweiMalZwei() { return Gitter({{6, 9}, {3, 12}}); }

struct Gebaut {
    Feld feld;
    Zustand zustand;
};

Gebaut Baue(std::int32_t laenge, std::int32_t breite, int eingang, int ausgang, std::uint64_t saat)
{
    Gebaut g;
    Uhrzufall zufall(saat);
    BaueIrrgarten(g.feld, laenge, breite, 3, eingang, ausgang, zufall, g.zustand);
    return g;
}

bool IstWand(std::uint8_t v, bool rechts)
{
    return rechts ? (v & Rechts) == 0 : (v & Unten) == 0;
}

} // namespace

TEST(ZeichneIrrgarten, TwoByTwoExampleDrawsSevenLinesInOrder)
{
    AufzeichnendeLeinwand leinwand;
    const Feld feld = ZweiMalZwei();
    const Feld vorher = feld;
    ZeichneIrrgarten(leinwand, feld, 2, 2, 9);
    const std::vector<Strecke> erwartet = {
        {15, 15, 24, 15, G}, {15, 15, 15, 24, G}, {33, 24, 33, 15, G}, {33, 24, 24, 24, G},
        {15, 24, 15, 33, G}, {24, 33, 15, 33, G}, {33, 33, 33, 24, G},
    };
    EXPECT_EQ(leinwand.linien, erwartet);
    EXPECT_EQ(leinwand.stift, Farben::Gruen);
    EXPECT_EQ(feld, vorher);
}

TEST(ZeichneIrrgarten, LineCountOfGeneratedMazes)
{
    struct Fall {
        std::int32_t laenge, breite;
        int eingang, ausgang;
    };
    const Fall faelle[] = {{30, 50, 0, 2}, {2, 2, 1, 3}, {1, 1, 0, 2}, {1, 7, 2, 0}, {9, 1, 3, 1},
                           {157, 213, 0, 2}, {200, 250, 3, 1}, {27, 37, 0, 1}};
    for (const Fall& f : faelle) {
        const Gebaut g = Baue(f.laenge, f.breite, f.eingang, f.ausgang, 17);
        AufzeichnendeLeinwand leinwand;
        ZeichneIrrgarten(leinwand, g.feld, f.laenge, f.breite, 3);
        EXPECT_EQ(leinwand.linien.size(), std::size_t(f.laenge * f.breite + f.laenge + f.breite - 1))
            << f.laenge << " x " << f.breite;
    }
    AufzeichnendeLeinwand dreissigMalFuenfzig;
    ZeichneIrrgarten(dreissigMalFuenfzig, Baue(30, 50, 0, 2, 4).feld, 30, 50, 9);
    EXPECT_EQ(dreissigMalFuenfzig.linien.size(), 1579u);

    // Entrance and exit in one opening: one line more.
    Feld feld;
    Zustand zustand;
    SkriptZufall nullen;
    BaueIrrgarten(feld, 157, 213, 3, 0, 0, nullen, zustand);
    AufzeichnendeLeinwand eineOeffnung;
    ZeichneIrrgarten(eineOeffnung, feld, 157, 213, 3);
    EXPECT_EQ(eineOeffnung.linien.size(), 33811u);
}

TEST(ZeichneIrrgarten, EveryLineIsOneCorridorLongAndGreen)
{
    const Gebaut g = Baue(20, 30, 1, 3, 8);
    AufzeichnendeLeinwand leinwand;
    ZeichneIrrgarten(leinwand, g.feld, 20, 30, 7);
    for (const Strecke& s : leinwand.linien) {
        EXPECT_EQ(std::abs(s.x2 - s.x1) + std::abs(s.y2 - s.y1), 7) << s;
        EXPECT_TRUE(s.x1 == s.x2 || s.y1 == s.y2) << s;
        EXPECT_EQ(s.farbe, Farben::Gruen) << s;
    }
}

TEST(ZeichneIrrgarten, CornerPointsOnTheRaster)
{
    constexpr std::int32_t R = 40, C = 60, g = 5;
    const Gebaut gebaut = Baue(R, C, 0, 2, 21);
    Raster raster;
    ZeichneIrrgarten(raster, gebaut.feld, R, C, g);

    // The outline's top-right and bottom-left corners end lines and are never set.
    EXPECT_EQ(raster.Pixel(C * g + 15, 15), Farben::Weiss);
    EXPECT_EQ(raster.Pixel(15, R * g + 15), Farben::Weiss);
    // A cell's bottom-right corner is set exactly when the cell draws its right or bottom wall.
    for (std::int32_t r = 1; r <= R; ++r) {
        for (std::int32_t c = 1; c <= C; ++c) {
            const std::uint8_t v = gebaut.feld.feld(r, c);
            const bool gesetzt = IstWand(v, true) || IstWand(v, false);
            ASSERT_EQ(raster.Pixel(c * g + 15, r * g + 15), gesetzt ? Farben::Gruen : Farben::Weiss)
                << "cell " << r << ", " << c << " value " << int(v);
            // No wall passes through a centre point.
            ASSERT_EQ(raster.Pixel(c * g + 15 - g / 2, r * g + 15 - g / 2), Farben::Weiss);
        }
    }

    // Drawn again over the same picture, as the search does: the same pixels.
    const QImage erstes = raster.Bild().copy();
    ZeichneIrrgarten(raster, gebaut.feld, R, C, g);
    EXPECT_EQ(raster.Bild(), erstes);
}

TEST(ZeichneIrrgarten, LargestMazeLiesInsideThePicture)
{
    const Gebaut g = Baue(157, 213, 1, 3, 33);
    Raster raster;
    ZeichneIrrgarten(raster, g.feld, 157, 213, 3);
    // Outline from (15, 15) to (654, 486); nothing beyond it.
    for (std::int32_t y = 0; y < raster.Hoehe(); ++y)
        for (std::int32_t x = 0; x < raster.Breite(); ++x)
            if (x < 15 || y < 15 || x > 654 || y > 486) {
                ASSERT_EQ(raster.Pixel(x, y), Farben::Weiss) << x << ", " << y;
            }
    EXPECT_EQ(raster.Pixel(15, 16), Farben::Gruen);
    EXPECT_EQ(raster.Pixel(654, 485), Farben::Gruen);
}

TEST(ZeichneIrrgarten, TestsWholeValuesAndReadsOnlyTheRectangle)
{
    // 16 and more: no right or bottom wall, no left border; the top border follows bit 1 alone.
    Feld feld;
    feld.feld(1, 1) = 16; // bit 1 clear: top border drawn
    feld.feld(1, 2) = 17; // bit 1 set: no top border
    feld.feld(2, 1) = 200;
    feld.feld(2, 2) = 255;
    AufzeichnendeLeinwand leinwand;
    ZeichneIrrgarten(leinwand, feld, 2, 2, 9);
    EXPECT_EQ(leinwand.linien, (std::vector<Strecke>{{15, 15, 24, 15, G}}));

    // Stale cells outside the rectangle change nothing: 0 there would draw every wall if read,
    // 255 would draw none.
    Gebaut mitNullen = Baue(12, 17, 0, 2, 5);
    Gebaut mitVollen = mitNullen;
    for (std::int32_t r = 1; r <= Feld::MaxZeilen; ++r)
        for (std::int32_t c = 1; c <= Feld::MaxSpalten; ++c)
            if (r > 12 || c > 17)
                mitVollen.feld.feld(r, c) = 255;
    AufzeichnendeLeinwand a;
    AufzeichnendeLeinwand b;
    ZeichneIrrgarten(a, mitNullen.feld, 12, 17, 9);
    ZeichneIrrgarten(b, mitVollen.feld, 12, 17, 9);
    EXPECT_EQ(a.linien, b.linien);
    EXPECT_EQ(a.linien.size(), std::size_t(12 * 17 + 12 + 17 - 1));
}

TEST(ZeichneIrrgarten, StopsWithARangeErrorBeyondTheCapacity)
{
    Feld feld;
    AufzeichnendeLeinwand breit;
    EXPECT_THROW(ZeichneIrrgarten(breit, feld, 2, 251, 3), Bereichsfehler);
    EXPECT_EQ(breit.linien.size(), 250u) << "the top border of columns 1 to 250 stays drawn";

    AufzeichnendeLeinwand lang;
    EXPECT_THROW(ZeichneIrrgarten(lang, feld, 201, 1, 3), Bereichsfehler);
    // Top border, then per row the left border and the cell's two walls, for rows 1 to 200.
    EXPECT_EQ(lang.linien.size(), 1u + 200u * 3u);

    for (const auto& [r, c] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-2, -2}}) {
        AufzeichnendeLeinwand leer;
        EXPECT_THROW(ZeichneIrrgarten(leer, feld, r, c, 9), Bereichsfehler);
        EXPECT_EQ(leer.aufrufe, 0);
    }
}

TEST(ZeichneIrrgarten, AllocatesNothing)
{
    const Gebaut g = Baue(157, 213, 0, 2, 9);
    Raster raster;
    Allokationszaehler zaehler;
    ZeichneIrrgarten(raster, g.feld, 157, 213, 3);
    EXPECT_EQ(zaehler.Anzahl(), 0u);
}

TEST(ZeichneIrrgarten, StopsAtTheFirstCellWhoseBoxOverflowsWithTheWallsBeforeItDrawn)
{
    // Every wall stands; grid line k lies at k * gang + 15, and the top border comes first,
    // cell (1, c) needing lines c - 1 and c. Each case: the corridor size, the maze's size, how
    // many lines are drawn, and whether a box overflows after them.
    struct Fall {
        std::int32_t gang, laenge, breite;
        std::size_t linien;
        bool ueberlauf;
    };
    const Fall faelle[] = {
        {INT32_MAX / 2 + 1, 3, 3, 1, true}, // 2 * gang overflows: the top wall of (1, 1) only
        {INT32_MAX / 3, 3, 4, 2, true},     // 3 * gang fits, but not with the border's 15
        {INT32_MIN / 2, 2, 3, 2, true},     // leftwards and upwards: 2 * gang is INT32_MIN
        {INT32_MAX - 15, 1, 1, 4, false},   // line 1 is INT32_MAX: the one cell is whole
        {INT32_MAX - 14, 1, 1, 0, true},    // line 1 overflows at the first box
    };
    for (const Fall& f : faelle) {
        Feld feld;
        AufzeichnendeLeinwand leinwand;
        const auto zeichne = [&] { ZeichneIrrgarten(leinwand, feld, f.laenge, f.breite, f.gang); };
        if (f.ueberlauf)
            EXPECT_THROW(zeichne(), Ueberlauf) << f.gang;
        else
            EXPECT_NO_THROW(zeichne()) << f.gang;
        EXPECT_EQ(leinwand.linien.size(), f.linien) << f.gang;
    }
}
