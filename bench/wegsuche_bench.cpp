// SPDX-License-Identifier: GPL-3.0-or-later
// The path search into the raster against its floor: a plain breadth-first search from the
// entrance to the exit of the same maze, with its queue and marks set up before the run.
#include "messirrgarten.h"
#include "verhaeltnis.h"

#include "core/generator.h"
#include "drawing/raster.h"
#include "search/wegsuche.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// Times the path search and a bare breadth-first search on mazes built from the same arguments, so
// that the two times can be set against each other. Both take the row count, the column count and
// the corridor size, in that order, and build the maze before the timed loop. Each publishes one
// counter from its last pass. The pairing at the end ties them together by registered names, which
// carry the arguments.
void Suche(benchmark::State& state)
{
    const Irrgarten irrgarten = Messirrgarten(static_cast<std::int32_t>(state.range(0)),
                                     static_cast<std::int32_t>(state.range(1)),
                                     static_cast<std::int32_t>(state.range(2)));
    Raster raster;
    int gaenge = 0;
    for (auto _ : state) {
        gaenge = SucheWeg(raster, irrgarten.feld, irrgarten.zustand, 2).gaenge;
        benchmark::DoNotOptimize(raster.Bild().constBits());
    }
    state.counters["walks"] = gaenge;
}

struct Platz {
    std::int32_t zeile;
    std::int32_t spalte;
};

void BodenSuche(benchmark::State& state)
{
    const auto laenge = static_cast<std::int32_t>(state.range(0));
    const auto breite = static_cast<std::int32_t>(state.range(1));
    const Irrgarten irrgarten = Messirrgarten(laenge, breite, static_cast<std::int32_t>(state.range(2)));
    const Feld& feld = irrgarten.feld;
    const Zustand& z = irrgarten.zustand;
    const auto zellen = static_cast<std::size_t>(laenge) * static_cast<std::size_t>(breite);
    // Turns a cell counted from 1 into an offset counted from 0, row by row: with 213 columns,
    // cell (2, 1) lands at 213.
    const auto index = [breite](std::int32_t r, std::int32_t c) {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(c - 1);
    };
    // One slot per cell is enough, because a cell is marked before it is queued and so enters at
    // most once.
    std::vector<Platz> schlange(zellen);
    std::vector<std::uint8_t> erreicht(zellen);
    std::size_t besucht = 0;
    for (auto _ : state) {
        // Only the marks need clearing; old queue entries are overwritten before kopf can reach
        // them.
        std::fill(erreicht.begin(), erreicht.end(), 0);
        std::size_t kopf = 0;
        std::size_t ende = 0;
        schlange[ende++] = {z.EingangZeile, z.EingangSpalte};
        erreicht[index(z.EingangZeile, z.EingangSpalte)] = 1;
        while (kopf < ende) {
            const Platz p = schlange[kopf++];
            if (p.zeile == z.AusgangZeile && p.spalte == z.AusgangSpalte)
                break;
            const std::uint8_t wert = feld.feld(p.zeile, p.spalte);
            for (const Richtung& d : Richtungen) {
                const std::int32_t r = p.zeile + d.zeilenSchritt;
                const std::int32_t c = p.spalte + d.spaltenSchritt;
                // The range tests must come before the look at the marks: the openings of the
                // entrance and the exit lead out of the maze, where index has no valid slot.
                if ((wert & d.bit) == 0 || r < 1 || r > laenge || c < 1 || c > breite || erreicht[index(r, c)])
                    continue;
                erreicht[index(r, c)] = 1;
                schlange[ende++] = {r, c};
            }
        }
        // Counts the cells taken from the queue, including the exit that ended the search, not
        // those still waiting in it.
        besucht = kopf;
        benchmark::DoNotOptimize(besucht);
    }
    state.counters["cells"] = static_cast<double>(besucht);
}

// 200 x 250 is the grid's capacity; at corridor size 3 its right and bottom parts fall off the
// picture and are clipped.
void Faelle(benchmark::internal::Benchmark* b)
{
    b->Args({157, 213, 3})->Args({200, 250, 3})->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(Suche)->Apply(Faelle);
BENCHMARK(BodenSuche)->Apply(Faelle);

// The names must match the registered ones, arguments included. The second pair is recorded only
// if the first call returns true.
[[maybe_unused]] static const bool paare = MissGegen("Suche/157/213/3", "BodenSuche/157/213/3", 2)
                                           && MissGegen("Suche/200/250/3", "BodenSuche/200/250/3", 2);
