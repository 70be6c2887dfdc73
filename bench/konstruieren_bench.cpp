// SPDX-License-Identifier: GPL-3.0-or-later
// "Konstruiere" end to end in the window (fill, generate, draw, repaint request) against the sum
// of the generator's and the drawing's floors.
#include "verhaeltnis.h"

#include "ui/irrgarten.h"
#include "ui/qt_plattform.h"
#include "ui/spinfeld.h"

#include <benchmark/benchmark.h>

namespace {

void Konstruiere(benchmark::State& state)
{
    QtPlattform plattform;
    TIrrgarten fenster(plattform);
    fenster.EditGang->setValue(3);
    fenster.EditLaenge->setValue(157);
    fenster.EditBreite->setValue(213);
    for (auto _ : state) {
        fenster.BaueClick();
        benchmark::DoNotOptimize(fenster.Bildraster());
    }
    if (fenster.zustand.Laenge != 157 || fenster.zustand.Breite != 213)
        state.SkipWithError("the window did not build 157 x 213");
}

} // namespace

BENCHMARK(Konstruiere)->Unit(benchmark::kMicrosecond);

[[maybe_unused]] static const bool paar =
    MissGegen("Konstruiere", std::vector<std::string>{"BodenBaue/157/213", "BodenZeichne/157/213/3"}, 3);
