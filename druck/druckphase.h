// SPDX-License-Identifier: GPL-3.0-or-later
// Where a print is: the phases of a Druckauftrag, in the order they can come.
#pragma once

enum class Druckphase {
    Verbinden,  // connecting, finding the destination and its media
    Seite,      // rendering the page on the destination's sheet
    Senden,     // creating the job and sending its document
    Nachsorge,  // the job's fate is being settled with the scheduler (nachsorge.h)
    Verfolgen,  // handed over: the job is followed until the scheduler has taken it on
    Aufgegeben, // given up: nobody waits for the outcome any more
    Fertig      // the outcome is known and the print's thread has ended
};
