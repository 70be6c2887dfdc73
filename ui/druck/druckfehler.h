// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a failed print, in the platform's form of a system error: a code, and the
// description of whoever failed on the next line.
#pragma once

#include <string>

// "Systemfehler.  Code: N." and the description on a new line.
std::string Systemfehler(int code, const std::string& beschreibung);

// A failure of the way to the scheduler: the error number and the system's description of
// it, in the user's language.
std::string Verbindungsfehler(int fehlernummer);

// A server name that could not be resolved: getaddrinfo's code (with its EAI_SYSTEM the
// error number) and the resolver's description.
std::string Namensfehler(int aufloesungsfehler, int fehlernummer);

// A scheduler's answer to Create-Job that reports success but names no job number, in the
// user's language.
std::string FehlendeAuftragsnummer();
