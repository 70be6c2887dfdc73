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
    std::mt19937 quelle_;
};
