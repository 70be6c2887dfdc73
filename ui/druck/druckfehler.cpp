// SPDX-License-Identifier: GPL-3.0-or-later
#include "druckfehler.h"

#include <netdb.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string_view>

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

std::string FehlendeAuftragsnummer()
{
    // Where glibc's descriptions are German, so is this one; in any other language English,
    // as glibc's own are where it has no translation.
    const char* sprache = std::setlocale(LC_MESSAGES, nullptr);
    const bool deutsch = sprache && std::string_view(sprache).starts_with("de");
    return Systemfehler(EBADMSG, deutsch ? "Der Druckserver hat den Auftrag ohne Auftragsnummer bestätigt"
                                         : "The print server confirmed the job without a job number");
}
