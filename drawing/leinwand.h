// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture can do for the maze: lines, filled rectangles, pixels and short texts.
// Everything outside the picture is clipped without error.
#pragma once

#include "core/feld.h"

#include <cstdint>
#include <span>
#include <string_view>

// A line from (x1, y1) to (x2, y2), as Linie draws it.
struct Linienstrecke {
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
};

// One row of a maze's walls: cell c of the row, 0 <= c < anzahl, spans x from links + c * gang
// to links + (c + 1) * gang and y from oben to oben + gang, and zellen[c] is its set of open
// sides. Each such line is to fit in 32 bits.
struct Wandreihe {
    const std::uint8_t* zellen = nullptr;
    std::int32_t anzahl = 0;
    std::int32_t links = 0;
    std::int32_t oben = 0;
    std::int32_t gang = 0;
};

// The row's walls in order, as Linie draws them: per cell its right wall, if that side is
// closed, to senkrecht, then its bottom wall to waagerecht, both from the cell's bottom-right
// corner. A set of 16 or more has no walls.
template <typename Senkrecht, typename Waagerecht>
inline void FuerJedeWand(const Wandreihe& reihe, Senkrecht&& senkrecht, Waagerecht&& waagerecht)
{
    const std::int32_t oben = reihe.oben;
    const std::int32_t unten = oben + reihe.gang;
    std::int32_t links = reihe.links;
    for (std::int32_t c = 0; c < reihe.anzahl; ++c) {
        const std::int32_t rechts = links + reihe.gang;
        const unsigned v = reihe.zellen[c];
        if (v < 16 && (v & Rechts) == 0)
            senkrecht(Linienstrecke{rechts, unten, rechts, oben});
        if (v < 16 && (v & Unten) == 0)
            waagerecht(Linienstrecke{rechts, unten, links, unten});
        links = rechts;
    }
}

struct Farbe {
    std::uint8_t rot = 0;
    std::uint8_t gruen = 0;
    std::uint8_t blau = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

namespace Farben {
inline constexpr Farbe Gruen{0, 128, 0};   // walls, and the window's background
inline constexpr Farbe Rot{255, 0, 0};     // the route
inline constexpr Farbe Weiss{255, 255, 255};
inline constexpr Farbe Schwarz{0, 0, 0};   // the walker mark
} // namespace Farben

class Leinwand {
public:
    virtual ~Leinwand() = default;

    virtual std::int32_t Breite() const = 0;
    virtual std::int32_t Hoehe() const = 0;

    virtual void StiftFarbe(Farbe farbe) = 0;
    // Paints (x1, y1) and every pixel up to, not including, (x2, y2), in the pen colour.
    virtual void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    // The lines one after another, as many Linie calls would draw them: a maze's walls come in
    // thousands, and a picture that writes its pixels itself draws them without a call each.
    virtual void Linien(std::span<const Linienstrecke> strecken)
    {
        for (const Linienstrecke& s : strecken)
            Linie(s.x1, s.y1, s.x2, s.y2);
    }

    // A row of a maze's walls, as FuerJedeWand hands them to Linie: a picture that writes its
    // pixels itself writes them straight from the cells, as a wall's pixels cost less than
    // describing it.
    virtual void Waende(const Wandreihe& reihe)
    {
        const auto linie = [this](const Linienstrecke& s) { Linie(s.x1, s.y1, s.x2, s.y2); };
        FuerJedeWand(reihe, linie, linie);
    }

    virtual void PinselFarbe(Farbe farbe) = 0;
    // Fills x from links up to rechts and y from oben up to unten, both ends excluded.
    virtual void FuelleRechteck(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                                std::int32_t unten) = 0;

    virtual void SetzePixel(std::int32_t x, std::int32_t y, Farbe farbe) = 0;

    // Writes the text with its top-left corner at (x, y), on the brush colour.
    virtual void SchreibeText(std::int32_t x, std::int32_t y, std::string_view text) = 0;
};
