// SPDX-License-Identifier: GPL-3.0-or-later
// "Konstruiere" end to end in the window (fill, generate, draw, repaint request) against the sum
// of the generator's and the drawing's floors (the walk's chained draws, and the walls' pixels); on a screen that scales by a fraction with the
// rendering at the screen's resolution, against the floor of that as well. And the repaint of
// the whole picture, which only copies what was rendered before.
#include "massstab.h"
#include "verhaeltnis.h"

#include "ui/bildflaeche.h"
#include "ui/irrgarten.h"
#include "ui/qt_plattform.h"
#include "ui/spinfeld.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The largest maze the window builds: 157 x 213 cells at corridor size 3.
void Groesste(TIrrgarten& fenster)
{
    fenster.EditGang->setValue(3);
    fenster.EditLaenge->setValue(157);
    fenster.EditBreite->setValue(213);
}

bool Gemessen(benchmark::State& state, const TIrrgarten& fenster)
{
    if (fenster.zustand.Laenge != 157 || fenster.zustand.Breite != 213) {
        state.SkipWithError("the window did not build 157 x 213");
        return false;
    }
    if (Bruchfaktor() && !fenster.Bild->Schirmdarstellung()) {
        state.SkipWithError("the window made no rendering at the screen's resolution");
        return false;
    }
    return true;
}

void Konstruiere(benchmark::State& state)
{
    QtPlattform plattform;
    TIrrgarten fenster(plattform);
    Groesste(fenster);
    for (auto _ : state) {
        fenster.BaueClick();
        benchmark::DoNotOptimize(fenster.Bildraster());
    }
    Gemessen(state, fenster);
}

// The shown window's picture with its route, repainted whole.
void Neuzeichnen(benchmark::State& state)
{
    QtPlattform plattform;
    TIrrgarten fenster(plattform);
    Groesste(fenster);
    fenster.show();
    QElapsedTimer warten;
    warten.start();
    while (!(fenster.windowHandle() && fenster.windowHandle()->isExposed()) && warten.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!fenster.windowHandle()->isExposed()) {
        state.SkipWithError("the window was not shown");
        for (auto _ : state) {
        }
        return;
    }
    fenster.BaueClick();
    fenster.WegsucheClick();
    fenster.Bild->repaint();
    QElapsedTimer uhr;
    qint64 laengste = 0;
    qint64 zusammen = 0;
    for (auto _ : state) {
        uhr.start();
        fenster.Bild->repaint();
        const qint64 dauer = uhr.nsecsElapsed();
        laengste = std::max(laengste, dauer);
        zusammen += dauer;
    }
    if (!Gemessen(state, fenster))
        return;
    // The time of one repaint; the longest one, for what a loaded machine adds now and then.
    state.counters["repaint_ms"] = static_cast<double>(zusammen) / 1e6 / static_cast<double>(state.iterations());
    state.counters["longest_repaint_ms"] = static_cast<double>(laengste) / 1e6;
}

[[maybe_unused]] const bool angemeldet = [] {
    benchmark::RegisterBenchmark(MitMassstab("Konstruiere").c_str(), Konstruiere)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(MitMassstab("Neuzeichnen").c_str(), Neuzeichnen)
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("max", [](const std::vector<double>& werte) {
            return *std::max_element(werte.begin(), werte.end());
        });
    if (Bruchfaktor())
        MissGegen(MitMassstab("Konstruiere"),
                  std::vector<std::string>{"BodenKette/157/213", "BodenZeichne/157/213/3", "BodenSchirm/157/213/3"}, 2);
    else
        MissGegen("Konstruiere", std::vector<std::string>{"BodenKette/157/213", "BodenZeichne/157/213/3"}, 2);
    MissHoechstens(MitMassstab("Neuzeichnen"), "repaint_ms", 4, "ms");
    return true;
}();

} // namespace
