// SPDX-License-Identifier: GPL-3.0-or-later
// The path search: finds the route from the entrance to the exit by repeated pruning walks
// and draws it in red from cell centre to cell centre, with "S" beside the entrance and "Z"
// beside the exit.
#pragma once

#include "core/feld.h"
#include "core/zustand.h"
#include "drawing/leinwand.h"

#include <cstdint>

// What a search found, for the screen reader among others.
struct Suchergebnis {
    // The walks made: 0 when the entrance cell is also the exit cell.
    int gaenge = 0;
    // The cells of the route drawn, the entrance and exit cells included.
    std::int32_t wegzellen = 0;

    friend bool operator==(const Suchergebnis&, const Suchergebnis&) = default;
};

// Draws the walls of `feld` again over the current picture, writes the labels, then walks a
// private copy of the grid until the walks settle; the last walk draws the route. The exit
// label goes on the side of the stored exit cell that ausgangWahl names now (0 top, 1 right,
// 2 bottom, 3 left). Throws Bereichsfehler when the junction stack would need more than 3000
// entries, when a walk would leave rows 1 to Laenge and columns 1 to Breite (the entrance cell
// included), and when EingangRichtung is no side bit; the walls and labels drawn before stay.
Suchergebnis SucheWeg(Leinwand& leinwand, const Feld& feld, const Zustand& zustand, int ausgangWahl);
