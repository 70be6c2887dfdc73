// SPDX-License-Identifier: GPL-3.0-or-later
// What a destination prints on by default: its sheet and printable area, and the user's
// choice of media where the job must name it. Asks the scheduler: for the print layer's
// thread.
#pragma once

#include "cups_verbindung.h"
#include "seitenmass.h"

#include <cups/cups.h>

#include <optional>
#include <string>

struct Medium {
    Seitenmass seite;
    // The user's media for this destination (lpoptions), which the scheduler does not know of
    // and the job therefore names; empty for the printer's own default.
    std::string gewaehlt;
};

// The destination's default media, or the user's choice of it; for a queue without a driver
// the system's paper. None where it cannot be had, and then `fehler` says why.
std::optional<Medium> Standardmedium(const CupsVerbindung& verbindung, cups_dest_t* ziel, cups_dinfo_t* info,
                                     std::string& fehler);
