// SPDX-License-Identifier: GPL-3.0-or-later
// The destination that `lp` would print on: the user's choice (LPDEST, PRINTER, lpoptions),
// else the scheduler's default. Asks the scheduler: for the print layer's thread.
#pragma once

#include "cups_verbindung.h"

#include <cups/cups.h>

#include <memory>
#include <string>

struct ZielFreigabe {
    void operator()(cups_dest_t* ziel) const { cupsFreeDests(1, ziel); }
};
using Ziel = std::unique_ptr<cups_dest_t, ZielFreigabe>;

// The destination; none where there is none or the way failed, and then `fehler` says why.
Ziel Standardziel(const CupsVerbindung& verbindung, std::string& fehler);
