// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/raster.h"
#include "drawing/schrift.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>

namespace {

using Punkte = std::set<std::pair<int, int>>;

// Every pixel that differs from white.
Punkte Gesetzt(const Raster& raster)
{
    Punkte punkte;
    for (int y = 0; y < raster.Hoehe(); ++y)
        for (int x = 0; x < raster.Breite(); ++x)
            if (!(raster.Pixel(x, y) == Farben::Weiss))
                punkte.insert({x, y});
    return punkte;
}

} // namespace

TEST(Raster, StartsWhiteAtThePictureSize)
{
    Raster raster;
    EXPECT_EQ(raster.Breite(), 684);
    EXPECT_EQ(raster.Hoehe(), 516);
    EXPECT_EQ(raster.Bild().format(), QImage::Format_RGB32);
    EXPECT_TRUE(Gesetzt(raster).empty());
}

TEST(Raster, LinePaintsItsFirstPointButNotItsSecond)
{
    struct Fall {
        int x1, y1, x2, y2;
        Punkte erwartet;
    };
    const Fall faelle[] = {
        {10, 5, 13, 5, {{10, 5}, {11, 5}, {12, 5}}},                 // rightwards
        {13, 5, 10, 5, {{13, 5}, {12, 5}, {11, 5}}},                 // leftwards
        {4, 20, 4, 23, {{4, 20}, {4, 21}, {4, 22}}},                 // downwards
        {4, 23, 4, 20, {{4, 23}, {4, 22}, {4, 21}}},                 // upwards
        {7, 7, 7, 7, {}},                                            // no length, no pixel
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},                      // diagonal, by Bresenham
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {-2, 3, 2, 3, {{0, 3}, {1, 3}}},                             // clipped on the left
        {682, 1, 690, 1, {{682, 1}, {683, 1}}},                      // clipped on the right
        {5, 514, 5, 600, {{5, 514}, {5, 515}}},                      // clipped at the bottom
        {5, -10, 5, -1, {}},                                         // wholly outside
        {INT_MIN, 2, INT_MAX, 2, {}},                                // extremes: row 2 in full
        {681, 3, 684, 3, {{681, 3}, {682, 3}, {683, 3}}},            // up to the right edge
        {684, 4, 681, 4, {{683, 4}, {682, 4}}},                      // from beyond it
        {683, 516, 683, 513, {{683, 515}, {683, 514}}},              // from below the bottom
    };
    for (const Fall& f : faelle) {
        Raster raster;
        raster.StiftFarbe(Farben::Rot);
        raster.Linie(f.x1, f.y1, f.x2, f.y2);
        Punkte erwartet = f.erwartet;
        if (f.x1 == INT_MIN)
            for (int x = 0; x < 684; ++x)
                erwartet.insert({x, 2});
        EXPECT_EQ(Gesetzt(raster), erwartet) << f.x1 << "," << f.y1 << " to " << f.x2 << "," << f.y2;
        for (const auto& [x, y] : erwartet)
            EXPECT_EQ(raster.Pixel(x, y), Farben::Rot);
        // Linien draws it as Linie does.
        Raster zug;
        zug.StiftFarbe(Farben::Rot);
        const Linienstrecke strecke{f.x1, f.y1, f.x2, f.y2};
        zug.Linien(std::span(&strecke, 1));
        EXPECT_EQ(zug.Bild(), raster.Bild()) << "Linien: " << f.x1 << "," << f.y1 << " to " << f.x2 << "," << f.y2;
    }
    Raster raster;
    raster.Linie(INT_MAX, INT_MAX, INT_MIN, INT_MIN); // far outside, no crash
    raster.Linie(-5, -5, 700, 520);
    EXPECT_FALSE(Gesetzt(raster).empty());
}

// Hands only single lines on, so that a row of walls reaches the raster as its lines.
class NurLinien final : public Leinwand {
public:
    explicit NurLinien(Raster& raster) : raster_(raster) {}
    std::int32_t Breite() const override { return raster_.Breite(); }
    std::int32_t Hoehe() const override { return raster_.Hoehe(); }
    void StiftFarbe(Farbe farbe) override { raster_.StiftFarbe(farbe); }
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        raster_.Linie(x1, y1, x2, y2);
    }
    void PinselFarbe(Farbe farbe) override { raster_.PinselFarbe(farbe); }
    void FuelleRechteck(std::int32_t l, std::int32_t o, std::int32_t r, std::int32_t u) override
    {
        raster_.FuelleRechteck(l, o, r, u);
    }
    void SetzePixel(std::int32_t x, std::int32_t y, Farbe farbe) override { raster_.SetzePixel(x, y, farbe); }
    void SchreibeText(std::int32_t x, std::int32_t y, std::string_view text) override { raster_.SchreibeText(x, y, text); }

private:
    Raster& raster_;
};

TEST(Raster, WallRowPaintsTheLinesOfItsCells)
{
    // One cell with both walls: the right one up from its bottom-right corner, the bottom one
    // leftwards from it, each without its far end.
    const std::uint8_t beide = 0;
    Raster eine;
    eine.StiftFarbe(Farben::Rot);
    eine.Waende({&beide, 1, 10, 20, 3});
    EXPECT_EQ(Gesetzt(eine), (Punkte{{13, 21}, {13, 22}, {13, 23}, {11, 23}, {12, 23}}));
    EXPECT_EQ(eine.Pixel(13, 23), Farben::Rot);

    // Every set of sides, and values of 16 and more, which draw nothing, in rows inside the
    // picture, up to and across each edge, and leftwards and upwards.
    std::array<std::uint8_t, 80> zellen{};
    for (std::size_t c = 0; c < zellen.size(); ++c)
        zellen[c] = static_cast<std::uint8_t>(c * 7 % 20);
    struct Fall {
        std::int32_t anzahl, links, oben, gang;
    };
    const Fall faelle[] = {
        {71, 15, 15, 9},   {80, 0, 0, 1},     {10, 593, 100, 9}, {10, 594, 100, 9}, {10, 20, 506, 9},
        {10, 20, 507, 9},  {12, -5, 40, 9},   {12, 40, -1, 9},   {12, 40, -5, 9},   {20, 300, 300, -7},
        {20, 670, 10, 3},  {0, 15, 15, 9},    {5, -100, -100, 3},
    };
    for (const Fall& f : faelle) {
        Raster reihe;
        reihe.StiftFarbe(Farben::Rot);
        reihe.Waende({zellen.data(), f.anzahl, f.links, f.oben, f.gang});
        Raster linien;
        NurLinien einzeln(linien);
        einzeln.StiftFarbe(Farben::Rot);
        einzeln.Waende({zellen.data(), f.anzahl, f.links, f.oben, f.gang});
        EXPECT_EQ(reihe.Bild(), linien.Bild()) << f.anzahl << " cells from " << f.links << ", " << f.oben << " by " << f.gang;
        // Only the empty row and the one far above the picture leave it white.
        EXPECT_EQ(reihe.Bild() == Raster().Bild(), f.anzahl == 0 || f.oben == -100);
    }
}

TEST(Raster, FillAndPixelClipToThePicture)
{
    Raster raster;
    raster.PinselFarbe(Farben::Gruen);
    raster.FuelleRechteck(680, 510, 700, 600);
    EXPECT_EQ(Gesetzt(raster).size(), 4u * 6u);
    EXPECT_EQ(raster.Pixel(683, 515), Farben::Gruen);
    EXPECT_EQ(raster.Pixel(679, 515), Farben::Weiss);

    raster.PinselFarbe(Farben::Weiss);
    raster.FuelleRechteck(0, 0, 684, 516);
    EXPECT_TRUE(Gesetzt(raster).empty());
    raster.FuelleRechteck(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    raster.FuelleRechteck(10, 10, 5, 5); // empty

    raster.SetzePixel(3, 4, Farben::Schwarz);
    raster.SetzePixel(-1, 4, Farben::Schwarz);
    raster.SetzePixel(684, 0, Farben::Schwarz);
    raster.SetzePixel(0, 516, Farben::Schwarz);
    EXPECT_EQ(Gesetzt(raster), (Punkte{{3, 4}}));
    EXPECT_EQ(raster.Pixel(3, 4), Farben::Schwarz);
}

// The label's box: from its corner, one line of the picture's face high and one text
// advance wide, on the brush colour, the letter in solid black pixels without smoothing.
TEST(Raster, TextLiesInABoxOfOneLineOnTheBrushColour)
{
    Raster raster;
    raster.PinselFarbe(Farben::Gruen); // a visible background, to see where the box lies
    raster.SchreibeText(100, 200, "S");
    const Punkte punkte = Gesetzt(raster);
    ASSERT_FALSE(punkte.empty());
    int links = INT_MAX, oben = INT_MAX, rechts = INT_MIN, unten = INT_MIN, schwarz = 0;
    for (const auto& [x, y] : punkte) {
        links = std::min(links, x);
        oben = std::min(oben, y);
        rechts = std::max(rechts, x);
        unten = std::max(unten, y);
        const Farbe f = raster.Pixel(x, y);
        EXPECT_TRUE(f == Farben::Gruen || f == Farben::Schwarz) << x << ", " << y << " is neither";
        schwarz += f == Farben::Schwarz;
    }
    EXPECT_EQ(links, 100);
    EXPECT_EQ(oben, 200);
    EXPECT_EQ(unten - oben + 1, BildschriftZeile);
    EXPECT_EQ(rechts - links + 1, QFontMetrics(Bildschrift()).horizontalAdvance(QStringLiteral("S")));
    EXPECT_GT(schwarz, 5) << "the letter itself";
    EXPECT_EQ(punkte.size(), static_cast<std::size_t>((rechts - links + 1) * BildschriftZeile))
        << "the box is filled";

    raster.SchreibeText(-1, 0, "Z"); // clipped, no error
    raster.SchreibeText(680, 514, "Z");
}

// The labels stay black when the desktop's window text is light, as in a dark theme: on the
// white picture light letters would vanish.
TEST(Raster, TextIsBlackWhateverTheDesktopsTextColour)
{
    const QPalette vorher = QGuiApplication::palette();
    QPalette dunkel = vorher;
    dunkel.setColor(QPalette::WindowText, Qt::white);
    dunkel.setColor(QPalette::Text, Qt::white);
    QGuiApplication::setPalette(dunkel);
    Raster raster;
    raster.SchreibeText(10, 10, "Z");
    QGuiApplication::setPalette(vorher);
    int schwarz = 0;
    for (const auto& [x, y] : Gesetzt(raster))
        schwarz += raster.Pixel(x, y) == Farben::Schwarz;
    EXPECT_GT(schwarz, 5);
}

// The face is the program's own at its own size, whatever the desktop has installed or set:
// the face, its line, and the letters' pixels. The run under another locale and fontconfig
// compares whole pictures; this names the face.
TEST(Bildschrift, IsTheProgramsOwnFaceAtElevenPixels)
{
    const QFont schrift = Bildschrift();
    EXPECT_EQ(QFontInfo(schrift).family(), QStringLiteral("Quirlbahn Sans"));
    EXPECT_EQ(QFontInfo(schrift).pixelSize(), 11);
    EXPECT_EQ(QFontMetrics(schrift).height(), BildschriftZeile);
    const QFont knopf = Beschriftungsschrift(12);
    EXPECT_EQ(QFontInfo(knopf).family(), QStringLiteral("Quirlbahn Sans"));
    EXPECT_TRUE(QFontInfo(knopf).bold());
    EXPECT_LE(QFontMetrics(knopf).horizontalAdvance(QStringLiteral("Konstruiere")), 72 - 6)
        << "the caption fits its 72-pixel button";
}
