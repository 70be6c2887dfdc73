// SPDX-License-Identifier: GPL-3.0-or-later
#include "serpentine.h"

#include <algorithm>

// The side of cell a that faces its neighbour b.
std::uint8_t SeiteZu(Zelle a, Zelle b)
{
    if (b.zeile < a.zeile)
        return Oben;
    if (b.spalte > a.spalte)
        return Rechts;
    if (b.zeile > a.zeile)
        return Unten;
    return Links;
}

void Verbinde(Feld& feld, Zelle a, Zelle b)
{
    feld.feld(a.zeile, a.spalte) |= SeiteZu(a, b);
    feld.feld(b.zeile, b.spalte) |= SeiteZu(b, a);
}

// A corridor that winds over the full width, rightwards in rows 2, 6, 10, ... and leftwards in
// rows 3, 7, 11, ..., joined down column 1, entered on the left of (2, 1). Beside every cell of it
// but those that turn into column 1 lies a one-cell dead end, above the rightward rows and below
// the leftward ones: a side that ranks below the corridor's way on, so each such junction stays
// on the walk's stack. The exit is the cell after the given number of junctions.
Schlange Serpentine(int abzweigungen)
{
    constexpr std::int32_t breite = Feld::MaxSpalten;
    std::vector<Zelle> bahn;
    for (std::int32_t k = 0; 4 * k + 4 <= Feld::MaxZeilen; ++k) {
        if (k > 0) {
            bahn.push_back({4 * k, 1});
            bahn.push_back({4 * k + 1, 1});
        }
        for (std::int32_t c = 1; c <= breite; ++c)
            bahn.push_back({4 * k + 2, c});
        for (std::int32_t c = breite; c >= 1; --c)
            bahn.push_back({4 * k + 3, c});
    }
    std::vector<bool> belegt(static_cast<std::size_t>(Feld::MaxZeilen * breite), false);
    const auto platz = [](Zelle z) { return static_cast<std::size_t>((z.zeile - 1) * breite + (z.spalte - 1)); };
    for (const Zelle z : bahn)
        belegt[platz(z)] = true;

    Schlange s;
    s.feld.feld(2, 1) |= Links;
    std::int32_t tiefste = 2;
    int gezaehlt = 0;
    std::size_t i = 0;
    for (;; ++i) {
        const Zelle z = bahn[i];
        const Zelle sackgasse{z.zeile % 4 == 2 ? z.zeile - 1 : z.zeile + 1, z.spalte};
        if (!belegt[platz(sackgasse)]) {
            Verbinde(s.feld, z, sackgasse);
            tiefste = std::max(tiefste, sackgasse.zeile);
            ++gezaehlt;
        }
        Verbinde(s.feld, z, bahn[i + 1]);
        if (gezaehlt == abzweigungen)
            break;
    }
    s.weg.assign(bahn.begin(), bahn.begin() + static_cast<std::ptrdiff_t>(i + 2));
    tiefste = std::max(tiefste, s.weg.back().zeile);
    s.zustand = Zustand{tiefste, breite, 3, 2, 1, Rechts, s.weg.back().zeile, s.weg.back().spalte};
    return s;
}

