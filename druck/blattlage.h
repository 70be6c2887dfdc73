// SPDX-License-Identifier: GPL-3.0-or-later
// How the picture lies on its sheet: upright where its place fits the printable area, else
// turned a quarter to the left, as a landscape page lies on a portrait sheet, where it fits
// so; at its exact size either way, never past an edge.
#pragma once

#include "seitenmass.h"

#include <optional>

class QRect;

enum class Blattlage { Aufrecht, Gedreht };

// `ziel` in tenths of a millimetre from the printable area's top-left corner, as seen when the
// picture is upright; turned, that corner is the printable area's bottom-left one, and the
// picture's top edge runs along the sheet's left. None where the picture fits neither way.
std::optional<Blattlage> LageAuf(const QRect& ziel, const Seitenmass& blatt);

// The printable area, in millimetres, that the picture at `ziel` needs upright: its place
// from the corner to its far edges.
double BenoetigteBreite(const QRect& ziel);
double BenoetigteHoehe(const QRect& ziel);
