// SPDX-License-Identifier: GPL-3.0-or-later
#include "zufall.h"

#include "fehler.h"

#include <chrono>

namespace {

// splitmix64's finaliser: every bit of the result depends on every bit of x.
std::uint64_t Mische(std::uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

} // namespace

// Both clocks advance by the same nanoseconds between two constructions, so their plain XOR
// stays the same wherever the clocks' offset has no low bits set (a whole number of
// milliseconds, as in some containers): one of them is mixed first.
Uhrzufall::Uhrzufall()
    : Uhrzufall(Mische(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()))
                ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

Uhrzufall::Uhrzufall(std::uint64_t saat)
    : quelle_(static_cast<std::mt19937::result_type>(saat ^ (saat >> 32))), vorrat_(static_cast<std::uint32_t>(quelle_()))
{
}

std::uint32_t Uhrzufall::Naechste()
{
    const std::uint32_t zahl = vorrat_;
    vorrat_ = static_cast<std::uint32_t>(quelle_());
    return zahl;
}

int Uhrzufall::Zahl(int grenze)
{
    if (grenze < 1)
        WirfBereichsfehler();
    // Lemire's multiply-and-reject: unbiased, and almost never needs a second draw.
    const auto n = static_cast<std::uint32_t>(grenze);
    std::uint64_t produkt = std::uint64_t{Naechste()} * n;
    auto rest = static_cast<std::uint32_t>(produkt);
    if (rest < n) {
        const std::uint32_t schwelle = (0u - n) % n;
        while (rest < schwelle) {
            produkt = std::uint64_t{Naechste()} * n;
            rest = static_cast<std::uint32_t>(produkt);
        }
    }
    return static_cast<int>(produkt >> 32);
}
