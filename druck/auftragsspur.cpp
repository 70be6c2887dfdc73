// SPDX-License-Identifier: GPL-3.0-or-later
#include "auftragsspur.h"

#include <cstdio>
#include <random>

// Joins three random 32-bit numbers, as 24 zero-padded hex digits, to a fixed prefix; 34
// characters in all.
std::string EinmaligerAuftragsname()
{
    std::random_device zufall;
    char name[64];
    std::snprintf(name, sizeof name, "Quirlbahn-%08x%08x%08x", zufall(), zufall(), zufall());
    return name;
}
