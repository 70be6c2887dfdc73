// SPDX-License-Identifier: GPL-3.0-or-later
// Counts calls of the global operator new while a Allokationszaehler is alive.
#pragma once

#include <cstddef>

class Allokationszaehler {
public:
    Allokationszaehler();
    ~Allokationszaehler();
    Allokationszaehler(const Allokationszaehler&) = delete;
    Allokationszaehler& operator=(const Allokationszaehler&) = delete;

    std::size_t Anzahl() const;
};
