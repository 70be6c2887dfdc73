// SPDX-License-Identifier: GPL-3.0-or-later
// Where a cell lies on the picture for a corridor size g: its box and its centre point.
// Drawing, search and walk mode all take their positions from here.
#pragma once

#include "fehler.h"

#include <cstdint>

// The maze's top-left corner lies at (Rand, Rand).
inline constexpr std::int32_t Rand = 15;

struct Punkt {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

struct Kasten {
    std::int32_t links = 0;
    std::int32_t oben = 0;
    std::int32_t rechts = 0;
    std::int32_t unten = 0;
    friend bool operator==(const Kasten&, const Kasten&) = default;
};

// Position of the k-th grid line (k = 0 is the maze's left or top border).
inline std::int32_t Gitterlinie(std::int32_t k, std::int32_t gang)
{
    return Plus(Mal(k, gang), Rand);
}

inline Kasten Zellkasten(std::int32_t zeile, std::int32_t spalte, std::int32_t gang)
{
    return {Gitterlinie(Minus(spalte, 1), gang), Gitterlinie(Minus(zeile, 1), gang),
            Gitterlinie(spalte, gang), Gitterlinie(zeile, gang)};
}

inline Punkt Mittelpunkt(std::int32_t zeile, std::int32_t spalte, std::int32_t gang)
{
    const std::int32_t halb = Durch(gang, 2);
    return {Minus(Gitterlinie(spalte, gang), halb), Minus(Gitterlinie(zeile, gang), halb)};
}
