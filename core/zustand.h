// SPDX-License-Identifier: GPL-3.0-or-later
// What describes the current maze: its size, corridor size, entrance and exit.
#pragma once

#include <cstdint>

struct Zustand {
    std::int32_t Laenge = 0;
    std::int32_t Breite = 0;
    std::int32_t Gang = 0;
    std::int32_t EingangZeile = 0;
    std::int32_t EingangSpalte = 0;
    std::int32_t EingangRichtung = 0; // heading into the maze: the side bit opposite the opening
    std::int32_t AusgangZeile = 0;
    std::int32_t AusgangSpalte = 0;

    friend bool operator==(const Zustand&, const Zustand&) = default;
};
