// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken"'s side of the print layer: one page on the system's default printer, started and
// handed back at once; the window's thread learns its outcome from the print's signals.
#pragma once

#include "druckauftrag.h"
#include "laufender_druck.h"

#include <chrono>

class QImage;
class QRect;

// Starts printing the image on the default destination, looked up anew at every call, on its
// default media (or the user's choice of media for it; for a queue without a driver the
// system's paper) with its own settings, but one copy and not rescaled, no dialog. The image
// is copied at once. Returns at once with the print under way; its signals are queued, so
// that connections made before the caller's thread handles its next event miss none of them.
// Its outcome (Druckauftrag::ausgangBekannt) comes once the page is handed over, or with the
// text the user sees where there is no default destination, the scheduler cannot be reached,
// does not answer within `frist` or refuses the job, the job was cancelled or aborted, or the
// hand-over fails; a job begun by then is cancelled, also where the scheduler never told its
// number, and nothing of it is printed. After the hand-over the print follows its job
// (Druckauftrag::nachricht) until the scheduler has taken it on.
LaufenderDruck DruckeAufStandarddrucker(const QImage& bild, const QRect& ziel, std::chrono::milliseconds frist = Antwortfrist,
                                        std::chrono::milliseconds verfolgungsfrist = Verfolgungsfrist);
