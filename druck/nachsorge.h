// SPDX-License-Identifier: GPL-3.0-or-later
// The after-care of a print that ended without the scheduler's last word: what becomes of a
// job that may exist. The scheduler's record decides: a job that holds its whole document
// and goes on prints; one cancelled or aborted is reported as such; any other is cancelled.
// While the scheduler cannot be reached (a restart), it tries again, until the job is gone
// or the scheduler has been unreachable for Unerreichbarkeitsfrist. Blocks: for the print
// layer's thread.
#pragma once

#include "auftragsspur.h"

#include <chrono>
#include <stop_token>

inline constexpr std::chrono::milliseconds Unerreichbarkeitsfrist{30000};

enum class Nachsorgebefund {
    KeinAuftrag, // the scheduler has no such job: it never made one, or no longer keeps it
    Entfernt,    // the job was cancelled here
    Gedruckt,    // the scheduler holds the whole document and goes on, or has printed it
    Abgebrochen, // someone cancelled the job
    Abgewiesen,  // the print system aborted the job
    Unerreichbar, // the scheduler could not be reached for Unerreichbarkeitsfrist
    Beendet      // `ende` was asked for first
};

Nachsorgebefund Nachsorge(const Auftragsspur& spur, std::stop_token ende);
