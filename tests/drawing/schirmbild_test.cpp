// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/schirmbild.h"
#include "drawing/zeichnung.h"

#include "core/generator.h"
#include "core/geometrie.h"
#include "support/skript_zufall.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Szene {
    Feld feld;
    Zustand zustand;
};

// A maze of the given size, entrance at the top and exit at the bottom, the same every run.
Szene Irrgarten(std::int32_t laenge, std::int32_t breite, std::int32_t gang)
{
    Szene szene;
    ZaehlZufall zufall(20261230);
    BaueIrrgarten(szene.feld, laenge, breite, gang, 0, 2, zufall, szene.zustand);
    return szene;
}

// What the window draws in a session: the walls, the walker walked a few cells and back
// (setting its mark and clearing it), then the walls again, the labels, one over the top border
// and one that a red line crosses, and red lines from cell centre to cell centre.
void Zeichne(Leinwand& leinwand, const Szene& szene)
{
    const Zustand& z = szene.zustand;
    leinwand.PinselFarbe(Farben::Weiss);
    leinwand.FuelleRechteck(0, 0, leinwand.Breite(), leinwand.Hoehe());
    ZeichneIrrgarten(leinwand, szene.feld, z.Laenge, z.Breite, z.Gang);
    const Punkt start = Mittelpunkt(z.EingangZeile, z.EingangSpalte, z.Gang);
    for (int schritt = 0; schritt < 4; ++schritt) {
        leinwand.SetzePixel(start.x, start.y + schritt * z.Gang, Farben::Schwarz);
        leinwand.SetzePixel(start.x, start.y + schritt * z.Gang, Farben::Weiss);
    }
    leinwand.SetzePixel(start.x, start.y, Farben::Schwarz);
    ZeichneIrrgarten(leinwand, szene.feld, z.Laenge, z.Breite, z.Gang);
    leinwand.SchreibeText(z.EingangSpalte * z.Gang + 2, z.Gang - 3, "S");
    leinwand.SchreibeText(start.x + 2 * z.Gang, start.y + 2 * z.Gang, "Z");
    leinwand.StiftFarbe(Farben::Rot);
    Punkt punkt = start;
    for (int schritt = 0; schritt < 12; ++schritt) {
        const Punkt neu = schritt % 3 == 2 ? Punkt{punkt.x + z.Gang, punkt.y} : Punkt{punkt.x, punkt.y + z.Gang};
        leinwand.Linie(punkt.x, punkt.y, neu.x, neu.y);
        punkt = neu;
    }
    leinwand.Linie(start.x + z.Gang, start.y + 2 * z.Gang + 5, start.x + 5 * z.Gang, start.y + 2 * z.Gang + 5);
}

struct Fall {
    double faktor;
    std::int32_t gang;
};

// Printed by its values: GoogleTest would otherwise print its bytes, the padding's included.
void PrintTo(const Fall& fall, std::ostream* aus)
{
    *aus << fall.faktor << "x, Gang " << fall.gang;
}

class Schirm : public testing::TestWithParam<Fall> {};

std::string Name(const testing::TestParamInfo<Fall>& info)
{
    std::string name = std::to_string(static_cast<int>(info.param.faktor * 100)) + "Prozent_Gang"
                       + std::to_string(info.param.gang);
    return name;
}

// A rendering at that factor, with everything drawn so far rendered.
QImage Gerendert(Schirmbild& schirm)
{
    schirm.Rendere();
    return schirm.Bild().copy();
}

// Hands every call on and renders what it changed right after it, as a command that asked
// for an update after each call would.
class JedenAufruf final : public Leinwand {
public:
    explicit JedenAufruf(Schirmbild& schirm) : schirm_(schirm) {}
    std::int32_t Breite() const override { return schirm_.Breite(); }
    std::int32_t Hoehe() const override { return schirm_.Hoehe(); }
    void StiftFarbe(Farbe farbe) override { schirm_.StiftFarbe(farbe); }
    void PinselFarbe(Farbe farbe) override { schirm_.PinselFarbe(farbe); }
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        schirm_.Linie(x1, y1, x2, y2);
        schirm_.Rendere();
    }
    void FuelleRechteck(std::int32_t l, std::int32_t o, std::int32_t r, std::int32_t u) override
    {
        schirm_.FuelleRechteck(l, o, r, u);
        schirm_.Rendere();
    }
    void SetzePixel(std::int32_t x, std::int32_t y, Farbe farbe) override
    {
        schirm_.SetzePixel(x, y, farbe);
        schirm_.Rendere();
    }
    void SchreibeText(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        schirm_.SchreibeText(x, y, text);
        schirm_.Rendere();
    }

private:
    Schirmbild& schirm_;
};

Szene Fallszene(std::int32_t gang)
{
    return Irrgarten(gang == 3 ? 100 : 30, gang == 3 ? 150 : 50, gang);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Faktoren, Schirm,
                         testing::Values(Fall{1.25, 9}, Fall{1.5, 9}, Fall{1.75, 9}, Fall{2.5, 9}, Fall{1.25, 3},
                                         Fall{1.5, 3}, Fall{1.75, 3}, Fall{1.5, 4}),
                         Name);

// Every call reaches the raster as it would reach a raster of its own.
TEST_P(Schirm, TheRasterIsThePictureOfTheSameCalls)
{
    const Szene szene = Fallszene(GetParam().gang);
    Raster allein;
    Zeichne(allein, szene);
    Raster raster;
    Schirmbild schirm(raster);
    schirm.SetzeFaktor(GetParam().faktor);
    Zeichne(schirm, szene);
    schirm.Rendere();
    EXPECT_TRUE(raster.Bild() == allein.Bild());
}

// Rendered call by call, each time only what the call changed, the rendering is what the
// raster and its labels give when rendered whole, as after a change of the screen's scale.
TEST_P(Schirm, RenderingCallByCallEqualsRenderingTheWholeRaster)
{
    const Szene szene = Fallszene(GetParam().gang);
    Raster raster;
    Schirmbild schirm(raster);
    schirm.SetzeFaktor(GetParam().faktor);
    JedenAufruf einzeln(schirm);
    Zeichne(einzeln, szene);
    const QImage schrittweise = schirm.Bild().copy();
    EXPECT_EQ(schrittweise.size(), QSize(qRound(684 * GetParam().faktor), qRound(516 * GetParam().faktor)));
    schirm.SetzeFaktor(GetParam().faktor);
    EXPECT_TRUE(Gerendert(schirm) == schrittweise);
}

// Many calls rendered at once, as a command renders what it drew at its end: the screen is
// the same as rendered call by call, also over an earlier picture with labels, and so are the
// calls after it.
TEST_P(Schirm, RenderingManyCallsAtOnceEqualsRenderingEachCall)
{
    // Two mazes whose labels stand in other places.
    const Szene szenen[] = {Irrgarten(30, 50, GetParam().gang), Irrgarten(12, 20, GetParam().gang)};
    const Punkt mitte = Mittelpunkt(2, 2, GetParam().gang);
    Raster einzeln;
    Schirmbild schrittweise(einzeln);
    schrittweise.SetzeFaktor(GetParam().faktor);
    JedenAufruf jedenAufruf(schrittweise);
    Raster gesammelt;
    Schirmbild aufEinmal(gesammelt);
    aufEinmal.SetzeFaktor(GetParam().faktor);
    Zeichne(jedenAufruf, szenen[1]);
    Zeichne(aufEinmal, szenen[1]);
    aufEinmal.Rendere();
    for (int lauf = 0; lauf < 2; ++lauf) {
        const Szene& szene = szenen[lauf];
        Zeichne(jedenAufruf, szene);
        Zeichne(aufEinmal, szene);
        EXPECT_EQ(aufEinmal.Rendere(), QRect(0, 0, 684, 516)) << "the whole picture was drawn anew";
        EXPECT_TRUE(aufEinmal.Bild() == schrittweise.Bild()) << "run " << lauf;
        jedenAufruf.SetzePixel(mitte.x, mitte.y, Farben::Schwarz);
        aufEinmal.SetzePixel(mitte.x, mitte.y, Farben::Schwarz);
        EXPECT_TRUE(Gerendert(aufEinmal) == schrittweise.Bild()) << "run " << lauf << ", a step after it";
    }
}

// A new scale renders the same drawing as it would have been drawn at that scale; so does a
// pass through whole factors, where the screen shows the raster itself, with its labels and
// what was drawn meanwhile.
TEST_P(Schirm, AnotherScaleRendersTheSameDrawing)
{
    const Szene szene = Irrgarten(30, 50, GetParam().gang);
    const Punkt mitte = Mittelpunkt(3, 3, GetParam().gang);
    Raster gleich;
    Schirmbild gleichSo(gleich);
    gleichSo.SetzeFaktor(GetParam().faktor);
    Zeichne(gleichSo, szene);
    gleichSo.SetzePixel(mitte.x, mitte.y, Farben::Schwarz);
    const QImage frisch = Gerendert(gleichSo);
    // 0 stands for a whole factor.
    const std::vector<std::vector<double>> wege = {{1.5}, {0}, {1.5, 0}, {0, 0}, {1.25, 0, 1.75}};
    for (const std::vector<double>& weg : wege) {
        Raster vorher;
        Schirmbild umgestellt(vorher);
        umgestellt.SetzeFaktor(1.75);
        Zeichne(umgestellt, szene);
        umgestellt.Rendere();
        std::string name = "1.75";
        for (const double faktor : weg) {
            if (faktor == 0)
                umgestellt.Ruhe();
            else
                umgestellt.SetzeFaktor(faktor);
            EXPECT_EQ(umgestellt.Rendert(), faktor != 0);
            umgestellt.Rendere();
            name += faktor == 0 ? " -> whole" : " -> " + std::to_string(faktor);
        }
        umgestellt.SetzePixel(mitte.x, mitte.y, Farben::Schwarz);
        umgestellt.Rendere();
        umgestellt.SetzeFaktor(GetParam().faktor);
        EXPECT_DOUBLE_EQ(umgestellt.Faktor(), GetParam().faktor);
        EXPECT_TRUE(Gerendert(umgestellt) == frisch) << name << " -> " << GetParam().faktor;
    }
}

// What a step of the walk changes is all that is rendered: its pixel's cell and the cells
// left of and above it, which reach into it; a label is rendered whole.
TEST(Schirmbild, RendersOnlyWhatChanged)
{
    Raster raster;
    Schirmbild schirm(raster);
    schirm.SetzeFaktor(1.5);
    EXPECT_EQ(schirm.Rendere(), QRect(0, 0, 684, 516));
    EXPECT_TRUE(schirm.Rendere().isEmpty()) << "nothing changed since";
    schirm.SetzePixel(100, 200, Farben::Schwarz);
    EXPECT_EQ(schirm.Rendere(), QRect(99, 199, 2, 2));
    schirm.SetzePixel(100, 200, Farben::Weiss);
    schirm.SetzePixel(109, 200, Farben::Schwarz);
    EXPECT_EQ(schirm.Rendere(), QRect(99, 199, 11, 2));
    schirm.PinselFarbe(Farben::Weiss);
    schirm.SchreibeText(300, 300, "S");
    const QRect kasten = Raster::Textkasten(300, 300, "S");
    EXPECT_EQ(schirm.Rendere(), kasten.adjusted(-1, -1, 0, 0));
    schirm.SetzePixel(kasten.right(), kasten.bottom() + 1, Farben::Rot);
    EXPECT_EQ(schirm.Rendere(), kasten.adjusted(0, 0, 0, 1)) << "the label below which a pixel changed";
    schirm.Ruhe();
    schirm.SetzePixel(5, 5, Farben::Schwarz);
    EXPECT_EQ(schirm.Rendere(), QRect(4, 4, 2, 2)) << "without device pixels, what changed all the same";
}

// The scales a desktop offers, whole and between: each test below holds at every one of its
// kind.
class GanzerSchirmfaktor : public testing::TestWithParam<double> {};
class Bruchschirmfaktor : public testing::TestWithParam<double> {
protected:
    void SetUp() override { schirm.SetzeFaktor(GetParam()); }
    // The device pixel where picture pixel i begins.
    int Ort(int i) const { return static_cast<int>(std::floor(i * GetParam() + 0.5)); }

    Raster raster;
    Schirmbild schirm{raster};
};

std::string Prozent(const testing::TestParamInfo<double>& info)
{
    return std::to_string(static_cast<int>(info.param * 100)) + "Prozent";
}

INSTANTIATE_TEST_SUITE_P(Faktoren, GanzerSchirmfaktor, testing::Values(1.0, 2.0, 3.0), Prozent);
INSTANTIATE_TEST_SUITE_P(Faktoren, Bruchschirmfaktor, testing::Values(1.25, 1.5, 1.75), Prozent);

// At a whole factor the cells are squares of the line width: each pixel a block, as Qt
// shows the raster there.
TEST_P(GanzerSchirmfaktor, EveryPixelIsABlock)
{
    const double faktor = GetParam();
    const Szene szene = Irrgarten(30, 50, 9);
    Raster raster;
    Schirmbild schirm(raster);
    schirm.SetzeFaktor(faktor);
    ZeichneIrrgarten(schirm, szene.feld, 30, 50, 9);
    schirm.SetzePixel(100, 100, Farben::Schwarz);
    const auto s = static_cast<int>(faktor);
    EXPECT_EQ(schirm.Strichbreite(), s);
    EXPECT_TRUE(Gerendert(schirm) == raster.Bild().scaled(684 * s, 516 * s)) << "factor " << faktor;
}

// An L of two lines, one pixel apart from a third: joined at the corner, one width, and the
// gap kept.
TEST_P(Bruchschirmfaktor, LinesJoinAtCornersAndKeepTheirGaps)
{
    const double faktor = GetParam();
    schirm.StiftFarbe(Farben::Gruen);
    schirm.Linie(10, 10, 20, 10); // x 10..19 at y 10
    schirm.Linie(10, 11, 10, 20); // y 11..19 at x 10
    schirm.StiftFarbe(Farben::Rot);
    schirm.Linie(12, 12, 20, 12); // one white pixel row below the first line
    const QImage bild = Gerendert(schirm);
    const QRgb gruen = qRgb(0, 128, 0);
    const QRgb rot = qRgb(255, 0, 0);
    const int w = schirm.Strichbreite();
    // Down the vertical line's column, green without a gap from the top line to its last
    // pixel's square.
    for (int y = Ort(10); y < Ort(19) + w; ++y)
        ASSERT_EQ(bild.pixel(Ort(10), y), gruen) << "factor " << faktor << ", y " << y;
    // Across both lines: one width each.
    int gruenZeilen = 0;
    int roteZeilen = 0;
    int weisseZeilen = 0;
    for (int y = Ort(9); y < Ort(14); ++y) {
        const QRgb p = bild.pixel(Ort(15), y);
        gruenZeilen += p == gruen;
        roteZeilen += p == rot;
        weisseZeilen += p == qRgb(255, 255, 255) && y > Ort(10) && y < Ort(12);
    }
    EXPECT_EQ(gruenZeilen, w) << "factor " << faktor;
    EXPECT_EQ(roteZeilen, w) << "factor " << faktor;
    EXPECT_GE(weisseZeilen, 1) << "factor " << faktor;
    int gruenSpalten = 0;
    for (int x = Ort(9); x < Ort(12); ++x)
        gruenSpalten += bild.pixel(x, Ort(15)) == gruen;
    EXPECT_EQ(gruenSpalten, w) << "factor " << faktor;
}

// A label partly filled over, or partly written over by another, shows what the raster has
// there, as a rendering of the whole raster does.
TEST_P(Bruchschirmfaktor, ALabelDrawnOverInPartShowsTheRasterThere)
{
    const double faktor = GetParam();
    schirm.StiftFarbe(Farben::Gruen);
    schirm.Linie(20, 30, 60, 30);
    schirm.PinselFarbe(Farben::Weiss);
    schirm.SchreibeText(30, 24, "S");
    schirm.SchreibeText(50, 24, "Z");
    schirm.SchreibeText(53, 26, "S");
    schirm.FuelleRechteck(33, 20, 40, 40);
    const QImage schrittweise = Gerendert(schirm);
    // The filled part is white, letters and line gone, as on the raster.
    int nichtWeiss = 0;
    for (int y = Ort(20); y < Ort(40); ++y)
        for (int x = Ort(33); x < Ort(40); ++x)
            nichtWeiss += schrittweise.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(nichtWeiss, 0) << "factor " << faktor;
    schirm.SetzeFaktor(faktor);
    EXPECT_TRUE(Gerendert(schirm) == schrittweise) << "factor " << faktor;
}
