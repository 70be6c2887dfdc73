// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-set grids, the checks of a finished maze, and the one route between two cells found by
// breadth-first search.
#pragma once

#include "core/feld.h"
#include "core/zustand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

struct Zelle {
    std::int32_t zeile = 0;
    std::int32_t spalte = 0;
    friend bool operator==(const Zelle&, const Zelle&) = default;
};

// A grid with the given rows of values from (1, 1) on; every other cell is 0.
Feld Gitter(const std::vector<std::vector<int>>& zeilen);

// Neighbour consistency, a closed border but for the selected openings, a spanning tree and
// the value range, for a maze built with the given side selections (0..3, other: none).
testing::AssertionResult IstFertigerIrrgarten(const Feld& feld, std::int32_t laenge, std::int32_t breite,
                                              const Zustand& zustand, int eingangWahl, int ausgangWahl);

// The cells from `von` to `nach` through open sides inside the rectangle, both ends included;
// empty when `nach` cannot be reached.
std::vector<Zelle> WegDurchBreitensuche(const Feld& feld, std::int32_t laenge, std::int32_t breite,
                                        Zelle von, Zelle nach);
