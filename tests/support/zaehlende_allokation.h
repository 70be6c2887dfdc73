// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the allocations through the global operator new, in every form, while an
// Allokationszaehler is alive. Linking this replaces all forms of operator new and delete for the
// whole test program, so that a pointer from any of them may go to any matching delete.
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
