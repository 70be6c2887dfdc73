// SPDX-License-Identifier: GPL-3.0-or-later
#include "zaehlende_allokation.h"

#include <cstdlib>
#include <new>

namespace {
bool zaehlen = false;
std::size_t anzahl = 0;
} // namespace

Allokationszaehler::Allokationszaehler()
{
    anzahl = 0;
    zaehlen = true;
}

Allokationszaehler::~Allokationszaehler() { zaehlen = false; }

std::size_t Allokationszaehler::Anzahl() const { return anzahl; }

void* operator new(std::size_t groesse)
{
    if (zaehlen)
        ++anzahl;
    if (void* p = std::malloc(groesse == 0 ? 1 : groesse))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t groesse) { return ::operator new(groesse); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
