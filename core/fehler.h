// SPDX-License-Identifier: GPL-3.0-or-later
// The program's run-time errors and the checked arithmetic that raises them.
// Every error's what() is the German text the error box shows.
#pragma once

#include <cstdint>
#include <stdexcept>

class Laufzeitfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Bereichsfehler : public Laufzeitfehler {
public:
    Bereichsfehler() : Laufzeitfehler("Fehler bei Bereichsprüfung") {}
};

class Ueberlauf : public Laufzeitfehler {
public:
    Ueberlauf() : Laufzeitfehler("Integerüberlauf") {}
};

class DivisionDurchNull : public Laufzeitfehler {
public:
    DivisionDurchNull() : Laufzeitfehler("Division durch Null") {}
};

// Out of line so that the checks stay small where they are inlined.
[[noreturn]] void WirfBereichsfehler();
[[noreturn]] void WirfUeberlauf();
[[noreturn]] void WirfDivisionDurchNull();

inline std::int32_t Plus(std::int32_t a, std::int32_t b)
{
    std::int32_t summe;
    if (__builtin_add_overflow(a, b, &summe))
        WirfUeberlauf();
    return summe;
}

inline std::int32_t Minus(std::int32_t a, std::int32_t b)
{
    std::int32_t differenz;
    if (__builtin_sub_overflow(a, b, &differenz))
        WirfUeberlauf();
    return differenz;
}

inline std::int32_t Mal(std::int32_t a, std::int32_t b)
{
    std::int32_t produkt;
    if (__builtin_mul_overflow(a, b, &produkt))
        WirfUeberlauf();
    return produkt;
}

// Whole-number division that drops the remainder (rounds towards zero).
inline std::int32_t Durch(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        WirfDivisionDurchNull();
    if (b == -1)
        return Minus(0, a);
    return a / b;
}
