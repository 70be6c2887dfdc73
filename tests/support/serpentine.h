// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-made grids for the path search: a long winding corridor with a dead end beside each cell.
#pragma once

#include "invarianten.h"

#include "core/feld.h"
#include "core/zustand.h"

#include <cstdint>
#include <vector>

// The side of cell a that faces its neighbour b.
std::uint8_t SeiteZu(Zelle a, Zelle b);

// Opens the side between two neighbouring cells in both of them.
void Verbinde(Feld& feld, Zelle a, Zelle b);

struct Schlange {
    Feld feld;
    Zustand zustand; // corridor size 3
    std::vector<Zelle> weg;
};

// A corridor whose route passes exactly `abzweigungen` junction cells that all stay on the
// search's stack; more than 2999 overflow its 3000 entries.
Schlange Serpentine(int abzweigungen);
