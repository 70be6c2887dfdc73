// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing into the raster against its floor: the same segments' pixels written straight
// into the scan lines.
#include "messirrgarten.h"
#include "massstab.h"
#include "verhaeltnis.h"

#include "core/generator.h"
#include "core/geometrie.h"
#include "drawing/raster.h"
#include "drawing/zeichnung.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Times the drawing of a maze's walls into the raster and compares it with loops that write the
// green pixels themselves. One floor works out the walls from the grid inside the timed loop. The
// other, for a scaled screen, first lets the real drawing run once against a canvas that only
// collects line segments, then times nothing but filling those segments. The first floor is paired
// with the drawing by name; the second is registered only under a condition and has no pairing
// here.
struct Strecke {
    std::int32_t x1, y1, x2, y2;
};

// A canvas that keeps the end points of each line in call order and drops colours, fills, single
// pixels and text. It reports the raster's standard size, so the drawing sees the same dimensions
// as with a real raster.
class Sammelnde final : public Leinwand {
public:
    std::int32_t Breite() const override { return Raster::StandardBreite; }
    std::int32_t Hoehe() const override { return Raster::StandardHoehe; }
    void StiftFarbe(Farbe) override {}
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        strecken.push_back({x1, y1, x2, y2});
    }
    void PinselFarbe(Farbe) override {}
    void FuelleRechteck(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void SetzePixel(std::int32_t, std::int32_t, Farbe) override {}
    void SchreibeText(std::int32_t, std::int32_t, std::string_view) override {}
    std::vector<Strecke> strecken;
};

void Zeichne(benchmark::State& state)
{
    const auto laenge = static_cast<std::int32_t>(state.range(0));
    const auto breite = static_cast<std::int32_t>(state.range(1));
    const auto gang = static_cast<std::int32_t>(state.range(2));
    const Feld feld = Messirrgarten(laenge, breite, gang).feld;
    Raster raster;
    for (auto _ : state) {
        ZeichneIrrgarten(raster, feld, laenge, breite, gang);
        benchmark::DoNotOptimize(raster.Bild().constBits());
    }
}

// The floor reads the grid as the drawing must, and chooses each cell's walls, but writes their
// pixels straight into the scan lines: no line calls, no clipping, no checked arithmetic.
void BodenZeichne(benchmark::State& state)
{
    const auto laenge = static_cast<std::int32_t>(state.range(0));
    const auto breite = static_cast<std::int32_t>(state.range(1));
    const auto gang = static_cast<std::int32_t>(state.range(2));
    const Feld feld = Messirrgarten(laenge, breite, gang).feld;
    QImage bild(Raster::StandardBreite, Raster::StandardHoehe, QImage::Format_RGB32);
    // Filled once, outside the timed loop: each pass writes the same green over the same pixels,
    // so nothing has to be erased between passes.
    bild.fill(Qt::white);
    const QRgb gruen = qRgb(0, 128, 0);
    // The distance between scan lines in pixels, not bytes, since the writes below step a QRgb
    // pointer. It is taken from the picture because a scan line may be longer than its visible
    // pixels.
    const auto schritt = static_cast<std::size_t>(bild.bytesPerLine()) / sizeof(QRgb);
    // The pixel position of grid corner k, for either axis: at corridor size 3, corner 0 lies at
    // Rand and corner 2 at Rand + 6.
    const auto ort = [gang](std::int32_t k) { return static_cast<std::size_t>(k * gang + Rand); };
    for (auto _ : state) {
        auto* pixel = reinterpret_cast<QRgb*>(bild.bits());
        const auto waagerecht = [&](std::size_t x, std::size_t y) {
            QRgb* p = pixel + y * schritt + x;
            for (std::int32_t i = 0; i < gang; ++i)
                p[i] = gruen;
        };
        const auto senkrecht = [&](std::size_t x, std::size_t y) {
            QRgb* p = pixel + y * schritt + x;
            for (std::int32_t i = 0; i < gang; ++i, p += schritt)
                *p = gruen;
        };
        // The cells below draw only their right and bottom walls, so that a wall between two cells
        // is not drawn from both sides. The maze's top edge therefore needs this loop, and its
        // left edge the test at the start of each row.
        for (std::int32_t c = 1; c <= breite; ++c)
            if ((feld.feld(1, c) & Oben) == 0)
                waagerecht(ort(c - 1), ort(0));
        for (std::int32_t r = 1; r <= laenge; ++r) {
            // Links is the highest side bit, 8, so a value below it has the left side closed. The
            // one comparison also leaves out values above 15, for which no wall is drawn.
            if (feld.feld(r, 1) < Links)
                senkrecht(ort(0), ort(r - 1));
            // Both walls run from the cell's bottom-right corner, which they include, to the
            // next corner, which they leave out.
            for (std::int32_t c = 1; c <= breite; ++c) {
                const std::uint8_t v = feld.feld(r, c);
                if (v < 16 && (v & Rechts) == 0)
                    senkrecht(ort(c), ort(r - 1) + 1);
                if (v < 16 && (v & Unten) == 0)
                    waagerecht(ort(c - 1) + 1, ort(r));
            }
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// The floor of the same segments at a screen's resolution (QT_SCALE_FACTOR): the device
// picture filled white, then each segment's device pixels written straight into the scan
// lines, one line width across and from its first pixel's scaled place to past its last's.
void BodenSchirm(benchmark::State& state)
{
    const auto laenge = static_cast<std::int32_t>(state.range(0));
    const auto breite = static_cast<std::int32_t>(state.range(1));
    const auto gang = static_cast<std::int32_t>(state.range(2));
    const double faktor = Schirmfaktor();
    // Whole device pixels, rounded down but at least one: a factor of 1.5 gives 1, a factor of 2.5
    // gives 2.
    const int strich = std::max(1, static_cast<int>(std::floor(faktor)));
    Sammelnde sammler;
    // Collects the segments before timing starts, so the loop pays neither for reading the grid
    // nor for choosing walls.
    ZeichneIrrgarten(sammler, Messirrgarten(laenge, breite, gang).feld, laenge, breite, gang);
    // Builds the table of scaled pixel edges: pixel i covers the device pixels from ort[i] up to,
    // but not including, ort[i + 1]. At factor 1.5 the edges are 0, 2, 3, 5, so widths alternate
    // without gaps. The extra last entry is the end of the last pixel and also gives the device
    // picture's size.
    const auto orte = [faktor](std::int32_t anzahl) {
        std::vector<int> ort(static_cast<std::size_t>(anzahl) + 1);
        for (std::int32_t i = 0; i <= anzahl; ++i)
            ort[static_cast<std::size_t>(i)] = static_cast<int>(std::floor(i * faktor + 0.5));
        return ort;
    };
    const std::vector<int> ortX = orte(Raster::StandardBreite);
    const std::vector<int> ortY = orte(Raster::StandardHoehe);
    QImage bild(ortX.back(), ortY.back(), QImage::Format_RGB32);
    const QRgb gruen = qRgb(0, 128, 0);
    const auto schritt = static_cast<std::size_t>(bild.bytesPerLine()) / sizeof(QRgb);
    const auto at = [](const std::vector<int>& ort, std::int32_t i) { return ort[static_cast<std::size_t>(i)]; };
    for (auto _ : state) {
        bild.fill(Qt::white);
        auto* pixel = reinterpret_cast<QRgb*>(bild.bits());
        for (const Strecke& s : sammler.strecken) {
            // Segments are taken to be either horizontal or vertical; equal y values select the
            // horizontal case.
            const bool waagerecht = s.y1 == s.y2;
            // The lowest pixel the segment covers, whichever way it was drawn, given that its
            // second end point is left out. A line from 7 to 4 covers 7, 6 and 5, so it starts at
            // 5, and with a corridor size of 3 it ends before 8. This relies on each segment being
            // exactly one corridor size long.
            const std::int32_t von = waagerecht ? (s.x1 < s.x2 ? s.x1 : s.x2 + 1) : (s.y1 < s.y2 ? s.y1 : s.y2 + 1);
            const int x0 = waagerecht ? at(ortX, von) : at(ortX, s.x1);
            const int x1 = waagerecht ? at(ortX, von + gang) : x0 + strich;
            const int y0 = waagerecht ? at(ortY, s.y1) : at(ortY, von);
            const int y1 = waagerecht ? y0 + strich : at(ortY, von + gang);
            // Nothing is clipped here, so the scaled rectangle has to lie inside the picture.
            for (int y = y0; y < y1; ++y) {
                QRgb* p = pixel + static_cast<std::size_t>(y) * schritt;
                for (int x = x0; x < x1; ++x)
                    p[x] = gruen;
            }
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
}

void Faelle(benchmark::internal::Benchmark* b)
{
    b->Args({157, 213, 3})->Args({52, 71, 9})->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(Zeichne)->Apply(Faelle);
BENCHMARK(BodenZeichne)->Apply(Faelle);
// The initializer runs during static initialization, so the benchmark is registered before the run
// begins. The value itself only gives the registration a place to happen.
[[maybe_unused]] static const bool schirm = [] {
    if (Bruchfaktor())
        benchmark::RegisterBenchmark("BodenSchirm", BodenSchirm)->Args({157, 213, 3})->Unit(benchmark::kMicrosecond);
    return true;
}();

// Both names in a pair carry the same arguments as Faelle, so each ratio compares equal mazes.
[[maybe_unused]] static const bool paare = MissGegen("Zeichne/157/213/3", "BodenZeichne/157/213/3", 2)
                                           && MissGegen("Zeichne/52/71/9", "BodenZeichne/52/71/9", 2);
