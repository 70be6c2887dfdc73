// SPDX-License-Identifier: GPL-3.0-or-later
// The walk's rules: which side of a cell is open, which cells belong to the maze, and so which
// step the walker may take, where a corridor leads on, and on which side the entrance and the
// exit open. Walk mode, its texts and the route's directions all ask here.
#pragma once

#include "feld.h"
#include "zustand.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// Whether a cell holding `wert` is open towards `richtung`; a value above 15 is open nowhere.
bool OffenNach(std::uint8_t wert, const Richtung& richtung);
// Whether the cell lies inside the current maze, rows 1 to Laenge and columns 1 to Breite.
bool ImIrrgarten(const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);
// Whether the walker in the cell may step towards `richtung`: the side is open and the cell
// behind it lies in the maze. The entrance and the exit are open to the outside, but a step
// through them would leave the maze, so it is refused like a wall.
bool SchrittErlaubt(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte,
                    const Richtung& richtung);
// The headings the walker may take from the cell, bit d for heading d.
unsigned Wege(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);
bool IstEingang(const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);
bool IstAusgang(const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);
// Where a walk along a corridor goes on from the cell it entered through the side `zurueck`:
// the one heading it may take there besides the way back. None where the cell offers a choice,
// is a dead end, or is the entrance or the exit, where such a walk stops.
std::optional<std::size_t> Weiterweg(const Feld& feld, const Zustand& zustand, std::int32_t zeile,
                                     std::int32_t spalte, std::size_t zurueck);
// The side of the entrance opening: opposite the heading into the maze. None where that is no
// heading.
std::optional<std::size_t> Eingangsseite(const Zustand& zustand);
// The side of the exit cell that opens to the outside; in a cell that is also the entrance,
// another one than the entrance's if it has one.
std::optional<std::size_t> Ausgangsseite(const Feld& feld, const Zustand& zustand);
