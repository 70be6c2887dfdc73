// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler's record of a print's job: whether it has one, in which state, and whether it
// still waits for its document. Asks the scheduler: for the print layer's thread.
#pragma once

#include "auftragsspur.h"

#include <cups/cups.h>

#include <optional>
#include <string>

struct Auftragszustand {
    // The scheduler knows the job: by its number, or, where that never came, as one of the
    // user's active jobs of the print's name on the destination.
    bool gefunden = false;
    int nummer = 0;
    ipp_jstate_t zustand = IPP_JSTATE_PENDING;
    // The scheduler holds the job's whole document: it counts it among the job's documents
    // (a document joins the job only once all of it has arrived; a job that a restart found
    // with part of one has none) and no longer waits for one ("job-incoming").
    bool dokumentDa = false;
    // The scheduler's own account of where the job stands, for the user: the printer's last
    // message for it ("Filter failed"; a backend's in the job's language), else the job's
    // state reasons. Empty where it gives none.
    std::string grund;
};

// What the scheduler says of the job; nothing where it gave no usable answer.
std::optional<Auftragszustand> FrageZustand(http_t* http, const Auftragsspur& spur);

// Why a job in this state will not print, in the user's words: cancelled by someone, or
// aborted by the print system, then with the scheduler's reason where it gives one (`grund`).
// Nothing for a job that may still print.
std::optional<std::string> Abbruchtext(ipp_jstate_t zustand, const std::string& grund = {});
