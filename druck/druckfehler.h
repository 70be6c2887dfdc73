// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a call to the scheduler failed, and the texts of a failed print, in the platform's
// form of a system error: a code, and the description of whoever failed on the next line; and
// the program's own texts for a printer that cannot be used.
#pragma once

#include "seitenmass.h"

#include <cups/cups.h>

#include <string>

// Whether an IPP status reports success: IPP's successful statuses are 0x0000 to 0x00FF
// (successful-ok and its variants), every other one a failure, whose text CupsFehler() gives.
inline bool Gelungen(ipp_status_t status) { return static_cast<int>(status) < 0x0100; }

// The destination exists but cannot be used, or what it prints on cannot be had. A constant
// without a destructor: a print's thread that was given up may still reach it after main has
// ended.
inline constexpr const char* Ungueltig = "Ausgewählter Drucker ist ungültig";
inline constexpr const char* KeinStandarddrucker = "Zur Zeit ist kein Standarddrucker gewählt";

// "Systemfehler.  Code: N." and the description on a new line.
std::string Systemfehler(int code, const std::string& beschreibung);

// libcups's account of the last failure of this thread's calls: its status and its
// description, in the user's language.
std::string CupsFehler();

// A failure of the way to the scheduler: the error number and the system's description of
// it, in the user's language.
std::string Verbindungsfehler(int fehlernummer);

// A server name that could not be resolved: getaddrinfo's code (with its EAI_SYSTEM the
// error number) and the resolver's description.
std::string Namensfehler(int aufloesungsfehler, int fehlernummer);

// A scheduler's answer to Create-Job that reports success but names no job number, in the
// user's language.
std::string FehlendeAuftragsnummer();

// A job that was cancelled (`vomPlaner` false: by someone, before it printed) or aborted by
// the print system, also where the scheduler accepted its document: the user's language,
// with the error number of a cancelled operation.
std::string AbgebrochenerAuftrag(bool vomPlaner);

// A sheet on which the picture fits neither upright nor turned: the paper's name and size,
// and the printable area the picture needs (`breiteMm` by `hoeheMm`, upright or turned).
std::string ZuKleinesPapier(const Seitenmass& blatt, double breiteMm, double hoeheMm);

// After the hand-over, in the user's language with the scheduler's reason on the next line:
// the print system stopped the job, which was then cancelled; or the job still waits for its
// printer and is left to print once it can.
std::string AngehaltenerAuftrag(const std::string& grund);
std::string WartenderAuftrag(const std::string& grund);
