// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture can do for the maze: lines, filled rectangles, pixels and short texts.
// Everything outside the picture is clipped without error.
#pragma once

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

    virtual void PinselFarbe(Farbe farbe) = 0;
    // Fills x from links up to rechts and y from oben up to unten, both ends excluded.
    virtual void FuelleRechteck(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                                std::int32_t unten) = 0;

    virtual void SetzePixel(std::int32_t x, std::int32_t y, Farbe farbe) = 0;

    // Writes the text with its top-left corner at (x, y), on the brush colour.
    virtual void SchreibeText(std::int32_t x, std::int32_t y, std::string_view text) = 0;
};
