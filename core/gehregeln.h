// SPDX-License-Identifier: GPL-3.0-or-later
// The walk's rules: which side of a cell is open, which cells belong to the maze, and so which
// step the walker may take. Walk mode, its texts and the route's directions all ask here.
#pragma once

#include "feld.h"
#include "zustand.h"

#include <cstdint>

// Whether a cell holding `wert` is open towards `richtung`; a value above 15 is open nowhere.
bool OffenNach(std::uint8_t wert, const Richtung& richtung);
// Whether the cell lies inside the current maze, rows 1 to Laenge and columns 1 to Breite.
bool ImIrrgarten(const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);
// Whether the walker in the cell may step towards `richtung`: the side is open and the cell
// behind it lies in the maze. The entrance and the exit are open to the outside, but a step
// through them would leave the maze, so it is refused like a wall.
bool SchrittErlaubt(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte,
                    const Richtung& richtung);
