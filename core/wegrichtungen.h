// SPDX-License-Identifier: GPL-3.0-or-later
// The route from the entrance to the exit told as the headings of its steps, for a player who
// cannot see the red line: a perfect maze has exactly one, and any grid the shortest.
#pragma once

#include "feld.h"
#include "zustand.h"

#include <cstddef>
#include <vector>

// The headings (indices into Richtungen) of the steps from the entrance cell to the exit cell,
// taken by the walk's rules; empty where the two are one cell or the exit cannot be reached.
std::vector<std::size_t> Wegrichtungen(const Feld& feld, const Zustand& zustand);

// A section of the route: so many steps in one heading.
struct Abschnitt {
    std::size_t schritte = 0;
    std::size_t richtung = 0;
    friend bool operator==(const Abschnitt&, const Abschnitt&) = default;
};
// The route's headings with each run of one heading as one section.
std::vector<Abschnitt> Abschnitte(const std::vector<std::size_t>& richtungen);
