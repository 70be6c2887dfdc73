// SPDX-License-Identifier: GPL-3.0-or-later
// The generator against its floor: the same number of draws from the same random source, chained
// as the walk's are, plus clearing the rectangle.
#include "verhaeltnis.h"

#include "core/generator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstddef>
#include <vector>

namespace {

void Baue(benchmark::State& state)
{
    const auto laenge = static_cast<std::int32_t>(state.range(0));
    const auto breite = static_cast<std::int32_t>(state.range(1));
    Feld feld;
    Zustand zustand;
    Uhrzufall zufall(1);
    for (auto _ : state) {
        BaueIrrgarten(feld, laenge, breite, 9, 0, 2, zufall, zustand);
        benchmark::DoNotOptimize(feld);
    }
}

// A floor: clearing the rectangle and as many draws as the generator makes, drawn through the
// interface, as the generator draws: the compiler must not see which source it is and inline it.
template <typename Ziehen>
void Boden(benchmark::State& state, Ziehen ziehen)
{
    const auto laenge = static_cast<std::int32_t>(state.range(0));
    const auto breite = static_cast<std::int32_t>(state.range(1));
    Feld feld;
    Uhrzufall zufall(1);
    Zufall* quelle = &zufall;
    benchmark::DoNotOptimize(quelle);
    for (auto _ : state) {
        for (std::int32_t r = 1; r <= laenge; ++r)
            for (std::int32_t c = 1; c <= breite; ++c)
                feld.feld(r, c) = 0;
        auto ergebnis = ziehen(*quelle, laenge * breite + 4);
        benchmark::DoNotOptimize(ergebnis);
        benchmark::DoNotOptimize(feld);
    }
}

// The floor: the walk cannot draw ahead, since each bound is the candidate count of the cell that
// the draw before it chose. Independent draws would overlap, one engine refill serving many of
// them (and newer compilers vectorise them, halving such a floor where the walk gains nothing),
// so this floor keeps the walk's chain and nothing else: each draw's
// bound is read from a table of counts at the place the draw before it stepped to, a torus of
// the maze's width, with a step table as the walk's.
void BodenKette(benchmark::State& state)
{
    const auto breite = static_cast<std::size_t>(state.range(1));
    const std::size_t maske = std::bit_ceil(static_cast<std::size_t>(state.range(0)) * breite) - 1;
    // Counts of 1 to 4, in no order the predictor could learn, from a source of their own.
    std::vector<std::uint8_t> anzahl(maske + 1);
    Uhrzufall fuellung(2);
    for (std::uint8_t& a : anzahl)
        a = static_cast<std::uint8_t>(1 + fuellung.Zahl(4));
    const std::array<std::size_t, 4> schritte{maske + 1 - breite, 1, breite, maske};
    Boden(state, [&](Zufall& quelle, std::int32_t zuege) {
        std::size_t i = 0;
        for (std::int32_t k = 0; k < zuege; ++k)
            i = (i + schritte[static_cast<std::size_t>(quelle.Zahl(anzahl[i]))]) & maske;
        return i;
    });
}

void Groessen(benchmark::internal::Benchmark* b)
{
    b->Args({30, 50})->Args({52, 71})->Args({157, 213})->Args({200, 250})->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(Baue)->Apply(Groessen);
BENCHMARK(BodenKette)->Apply(Groessen);

// Against the chained floor: what the walk does beside its chain of draws (marking the cells it
// reaches for the next steps and the hunt, writing the cells, the hunts) costs at most as much
// again as the chain.
[[maybe_unused]] static const bool paare = [] {
    for (const char* groesse : {"30/50", "52/71", "157/213", "200/250"}) {
        MissGegen(std::string("Baue/") + groesse, std::string("BodenKette/") + groesse, 2);
    }
    return true;
}();
