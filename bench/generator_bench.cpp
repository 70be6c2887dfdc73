// SPDX-License-Identifier: GPL-3.0-or-later
// The generator against its floor: the same number of draws from the same random source,
// plus clearing the rectangle.
#include "verhaeltnis.h"

#include "core/generator.h"

#include <benchmark/benchmark.h>

namespace {

void Baue(benchmark::State& state)
{
    const auto laenge = static_cast<std::int32_t>(state.range(0));
    const auto breite = static_cast<std::int32_t>(state.range(1));
    Feld feld;
    Zustand zustand;
    Uhrzufall zufall(1);
    for (auto _ : state) {
        BaueIrrgarten(feld, laenge, breite, 0, 2, zufall, zustand);
        benchmark::DoNotOptimize(feld);
    }
}

void BodenBaue(benchmark::State& state)
{
    const auto laenge = static_cast<std::int32_t>(state.range(0));
    const auto breite = static_cast<std::int32_t>(state.range(1));
    Feld feld;
    Uhrzufall zufall(1);
    // Drawn through the interface, as the generator draws: the compiler must not see which
    // source it is and inline it.
    Zufall* quelle = &zufall;
    benchmark::DoNotOptimize(quelle);
    for (auto _ : state) {
        for (std::int32_t r = 1; r <= laenge; ++r)
            for (std::int32_t c = 1; c <= breite; ++c)
                feld.feld(r, c) = 0;
        int summe = 0;
        for (std::int32_t i = 0; i < laenge * breite + 4; ++i)
            summe += quelle->Zahl(3);
        benchmark::DoNotOptimize(summe);
        benchmark::DoNotOptimize(feld);
    }
}

void Groessen(benchmark::internal::Benchmark* b)
{
    b->Args({30, 50})->Args({52, 71})->Args({157, 213})->Args({200, 250})->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(Baue)->Apply(Groessen);
BENCHMARK(BodenBaue)->Apply(Groessen);

[[maybe_unused]] static const bool paare = MissGegen("Baue/30/50", "BodenBaue/30/50", 3)
                                           && MissGegen("Baue/52/71", "BodenBaue/52/71", 3)
                                           && MissGegen("Baue/157/213", "BodenBaue/157/213", 3)
                                           && MissGegen("Baue/200/250", "BodenBaue/200/250", 3);
