// SPDX-License-Identifier: GPL-3.0-or-later
// The maze grid: 200 x 250 one-byte cells, each the set of its open sides.
// Rows and columns count from 1; every access is checked against the capacity.
#pragma once

#include "fehler.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// Side bits of a cell: a set bit is an open side (no wall).
enum Seite : std::uint8_t {
    Oben = 1,
    Rechts = 2,
    Unten = 4,
    Links = 8,
};

// One of the four headings, indexed 0 up, 1 right, 2 down, 3 left.
struct Richtung {
    std::uint8_t bit;
    std::int32_t zeilenSchritt;
    std::int32_t spaltenSchritt;
    int gegenteil; // index of the opposite heading, (d + 2) mod 4
};

inline constexpr std::array<Richtung, 4> Richtungen{{
    {Oben, -1, 0, 2},
    {Rechts, 0, +1, 3},
    {Unten, +1, 0, 0},
    {Links, 0, -1, 1},
}};

// The heading whose side bit is `bit`; none for a value that is no single side. Every piece
// that turns a side bit, as the state stores it, into a heading asks here.
constexpr std::optional<std::size_t> RichtungMitBit(std::int32_t bit)
{
    for (std::size_t d = 0; d < Richtungen.size(); ++d)
        if (Richtungen[d].bit == bit)
            return d;
    return std::nullopt;
}

// The heading opposite d.
constexpr std::size_t Gegenrichtung(std::size_t d) { return static_cast<std::size_t>(Richtungen[d].gegenteil); }

class Feld {
public:
    static constexpr std::int32_t MaxZeilen = 200;
    static constexpr std::int32_t MaxSpalten = 250;

    std::uint8_t& feld(std::int32_t zeile, std::int32_t spalte)
    {
        return zellen_[index(zeile, spalte)];
    }

    std::uint8_t feld(std::int32_t zeile, std::int32_t spalte) const
    {
        return zellen_[index(zeile, spalte)];
    }

    // Row `zeile`'s cells from column 1 on, side by side: MaxSpalten of them.
    const std::uint8_t* Zeile(std::int32_t zeile) const { return &zellen_[index(zeile, 1)]; }

    friend bool operator==(const Feld&, const Feld&) = default;

private:
    static std::size_t index(std::int32_t zeile, std::int32_t spalte)
    {
        // One unsigned comparison per index also catches 0 and negatives.
        if (static_cast<std::uint32_t>(zeile) - 1u >= std::uint32_t{MaxZeilen}
            || static_cast<std::uint32_t>(spalte) - 1u >= std::uint32_t{MaxSpalten})
            WirfBereichsfehler();
        return static_cast<std::size_t>(zeile - 1) * MaxSpalten + static_cast<std::size_t>(spalte - 1);
    }

    std::array<std::uint8_t, MaxZeilen * MaxSpalten> zellen_{};
};
