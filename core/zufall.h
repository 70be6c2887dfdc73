// SPDX-License-Identifier: GPL-3.0-or-later
// The random source of the generator.
#pragma once

#include <cstdint>
#include <random>

class Zufall {
public:
    virtual ~Zufall() = default;
    // A uniformly distributed whole number from 0 to grenze - 1 (grenze >= 1).
    virtual int Zahl(int grenze) = 0;
};

// Seeded once from the clock, so every run of the program builds other mazes.
class Uhrzufall final : public Zufall {
public:
    Uhrzufall();
    explicit Uhrzufall(std::uint64_t saat);
    int Zahl(int grenze) override;

private:
    std::uint32_t Naechste();

    std::mt19937 quelle_;
    // The engine's next output, computed one call ahead, so that a call waits for nothing but its
    // bound: the generator's next bound depends on the draw before it.
    std::uint32_t vorrat_;
};
