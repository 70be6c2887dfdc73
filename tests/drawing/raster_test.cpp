#include "drawing/raster.h"

#include <gtest/gtest.h>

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
    }
    Raster raster;
    raster.Linie(INT_MAX, INT_MAX, INT_MIN, INT_MIN); // far outside, no crash
    raster.Linie(-5, -5, 700, 520);
    EXPECT_FALSE(Gesetzt(raster).empty());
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

TEST(Raster, TextLiesBelowAndRightOfItsCornerOnTheBrushColour)
{
    Raster raster;
    raster.PinselFarbe(Farben::Gruen); // a visible background, to see where the box lies
    raster.SchreibeText(100, 200, "S");
    const Punkte punkte = Gesetzt(raster);
    ASSERT_FALSE(punkte.empty());
    int dunkel = 0;
    for (const auto& [x, y] : punkte) {
        EXPECT_GE(x, 100);
        EXPECT_GE(y, 200);
        EXPECT_LT(x, 100 + 20);
        EXPECT_LT(y, 200 + 20);
        const Farbe f = raster.Pixel(x, y);
        if (f.rot + f.gruen + f.blau < 100 && !(f == Farben::Gruen))
            ++dunkel;
    }
    EXPECT_EQ(raster.Pixel(100, 200), Farben::Gruen) << "the background starts at the corner";
    EXPECT_GT(dunkel, 3) << "the letter is drawn in the dark window-text colour";

    raster.SchreibeText(-1, 0, "Z"); // clipped, no error
    raster.SchreibeText(680, 514, "Z");
}
