// SPDX-License-Identifier: GPL-3.0-or-later
// The maze the drawing and search benchmarks measure: the same seed every run, entrance at the
// top and exit at the bottom, so the route crosses the whole maze.
#pragma once

#include "core/generator.h"

struct Irrgarten {
    Feld feld;
    Zustand zustand;
};

inline Irrgarten Messirrgarten(std::int32_t laenge, std::int32_t breite, std::int32_t gang)
{
    Irrgarten irrgarten;
    Uhrzufall zufall(3);
    BaueIrrgarten(irrgarten.feld, laenge, breite, gang, 0, 2, zufall, irrgarten.zustand);
    return irrgarten;
}
