// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that records what is drawn on it, for comparing whole line sequences.
#pragma once

#include "drawing/leinwand.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Keeps drawn lines and texts as plain values with equality and stream output, so that a test can
// compare whole vectors and a mismatch prints readable coordinates. A line takes the pen colour
// set last, so StiftFarbe has to come before the Linie calls it is meant for. Rectangles and
// pixels add nothing to the lists; they only show in the call counter, which colour changes, lines
// and texts raise too.
struct Strecke {
    std::int32_t x1, y1, x2, y2;
    Farbe farbe;
    friend bool operator==(const Strecke&, const Strecke&) = default;
    friend std::ostream& operator<<(std::ostream& aus, const Strecke& s)
    {
        return aus << "(" << s.x1 << ", " << s.y1 << ") to (" << s.x2 << ", " << s.y2 << ") rgb("
                   << int(s.farbe.rot) << ", " << int(s.farbe.gruen) << ", " << int(s.farbe.blau) << ")";
    }
};

struct Beschriftung {
    std::int32_t x, y;
    std::string text;
    friend bool operator==(const Beschriftung&, const Beschriftung&) = default;
    friend std::ostream& operator<<(std::ostream& aus, const Beschriftung& b)
    {
        return aus << "\"" << b.text << "\" at (" << b.x << ", " << b.y << ")";
    }
};

class AufzeichnendeLeinwand final : public Leinwand {
public:
    std::int32_t Breite() const override { return 684; }
    std::int32_t Hoehe() const override { return 516; }
    void StiftFarbe(Farbe farbe) override
    {
        stift = farbe;
        ++aufrufe;
    }
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        linien.push_back({x1, y1, x2, y2, stift});
        ++aufrufe;
    }
    void PinselFarbe(Farbe farbe) override
    {
        pinsel = farbe;
        ++aufrufe;
    }
    void FuelleRechteck(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++aufrufe; }
    void SetzePixel(std::int32_t, std::int32_t, Farbe) override { ++aufrufe; }
    void SchreibeText(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        // Copies the characters, as the view may not outlive the call.
        texte.push_back({x, y, std::string(text)});
        ++aufrufe;
    }

    std::vector<Strecke> linien;
    std::vector<Beschriftung> texte;
    Farbe stift{1, 2, 3}; // no colour the program uses, so a forgotten pen colour shows
    Farbe pinsel{1, 2, 3};
    // One StiftFarbe and two Linie calls make 3; asking for Breite or Hoehe leaves it unchanged.
    int aufrufe = 0;
};
