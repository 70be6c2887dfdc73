// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet a print on a destination is printed on, and its printable area: the user's choice
// of media (lpoptions), else the queue's default as the scheduler applies it. Asks the
// scheduler: for the print layer's thread.
#pragma once

#include "cups_verbindung.h"
#include "druckerangaben.h"
#include "seitenmass.h"

#include <cups/cups.h>

#include <optional>
#include <string>

struct Medium {
    Seitenmass seite;
    // The PWG name of that size, which the job names so that the scheduler applies no other;
    // empty for a queue without a driver, which takes the document as it is.
    std::string fuerAuftrag;
};

// The media: a name is understood as a size whatever form it takes ("Letter", "letter", "A5",
// "na_letter_8.5x11in"), and looked up among the destination's sizes for its printable area;
// a size the destination lacks falls back to its default, as the scheduler then prints on
// that. For a queue without a driver the user's choice or the system's paper, the whole
// sheet printable. None where it cannot be had, and then `fehler` says why.
std::optional<Medium> Standardmedium(const CupsVerbindung& verbindung, const cups_dest_t& ziel,
                                     const Druckerangaben& angaben, std::string& fehler);
