// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken"'s side of the print layer: one page on the system's default printer, waited for
// on the window's thread while it goes on handling its events.
#pragma once

#include "druckauftrag.h"

#include <chrono>

class QImage;
class QRect;

// Prints the image on the default destination, looked up anew at every call, on its default
// media (or the user's choice of media for it; for a queue without a driver the system's
// paper) with its own settings, but one copy and not rescaled, no dialog. The image is copied
// at once. Waits for the print's outcome in an event loop, so that the window's events are
// handled meanwhile, and returns when the page is handed over. Raises a Laufzeitfehler with
// the text the user sees when there is no default destination, the scheduler cannot be
// reached, does not answer within `frist` or refuses the job, the job was cancelled or
// aborted, or the hand-over fails; a job begun by then is cancelled, also where the
// scheduler never told its number, and nothing of it is printed. A job whose whole document
// the scheduler holds and goes on with counts as printed, also where its last answer was
// lost. A print given up meanwhile (the application quits, Druckauftrag::GibAlleAuf) returns
// at once and raises nothing. Not to be called again while it runs: the caller refuses a
// second print meanwhile.
void DruckeAufStandarddrucker(const QImage& bild, const QRect& ziel, std::chrono::milliseconds frist = Antwortfrist);
