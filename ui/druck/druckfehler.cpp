// SPDX-License-Identifier: GPL-3.0-or-later
#include "druckfehler.h"

#include <netdb.h>

#include <cstring>

std::string Systemfehler(int code, const std::string& beschreibung)
{
    return "Systemfehler.  Code: " + std::to_string(code) + ".\n" + beschreibung;
}

std::string Verbindungsfehler(int fehlernummer)
{
    // strerror's buffer is shared between threads; glibc's strerror_r hands back its own text.
    char puffer[256];
    return Systemfehler(fehlernummer, strerror_r(fehlernummer, puffer, sizeof puffer));
}

std::string Namensfehler(int aufloesungsfehler, int fehlernummer)
{
    if (aufloesungsfehler == EAI_SYSTEM && fehlernummer != 0)
        return Verbindungsfehler(fehlernummer);
    return Systemfehler(aufloesungsfehler, gai_strerror(aufloesungsfehler));
}
