// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a random perfect maze in the used rectangle of a grid and opens its entrance and exit.
#pragma once

#include "feld.h"
#include "zufall.h"
#include "zustand.h"

#include <cstdint>

// eingangWahl and ausgangWahl are the selected side items: 0 "Oben", 1 "Rechts", 2 "Unten ",
// 3 "Links"; any other value opens nothing on that side. Writes only the cells of rows 1 to
// laenge and columns 1 to breite, and the whole state: the size, the corridor size gang, and
// the entrance and exit, whose values stay 0 for a side without an opening. Throws
// Bereichsfehler, before any draw and with the state untouched, for a size outside the grid.
void BaueIrrgarten(Feld& feld, std::int32_t laenge, std::int32_t breite, std::int32_t gang, int eingangWahl,
                   int ausgangWahl, Zufall& zufall, Zustand& zustand);
