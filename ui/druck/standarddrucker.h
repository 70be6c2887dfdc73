// SPDX-License-Identifier: GPL-3.0-or-later
// One page on the system's default printer: CUPS's default destination as `lp` picks it, the
// page rendered as PDF by Qt and handed to the scheduler through libcups on a thread of the
// print layer's own, while the window's thread goes on handling its events.
#pragma once

#include "seitenmass.h"

#include <QByteArray>

#include <chrono>
#include <functional>

class QImage;
class QRect;

// How long one exchange with the scheduler may go without an answer before the print fails.
inline constexpr std::chrono::milliseconds Antwortfrist{30000};

// The page as a one-page PDF of the sheet's size: the image, unsmoothed and lossless, into
// `ziel` (tenths of a millimetre from the printable area's top-left corner, y downwards).
QByteArray SeiteAlsPdf(const QImage& bild, const QRect& ziel, const Seitenmass& seite);

// Seams for tests that stall or break the scheduler on purpose.
struct Druckprobe {
    std::chrono::milliseconds frist = Antwortfrist;
    // Runs on the window's thread every tenth of a second while the page is handed over. What
    // it raises ends the print as a failure there would: the print is given up, its job
    // cleared up, and the error raised from DruckeAufStandarddrucker.
    std::function<void()> waehrendDesWartens;
};

// Prints the image on the default destination, looked up anew at every call, on its default
// media (or the user's choice of media for it; for a queue without a driver the system's
// paper) with its own settings, but one copy and not rescaled, no dialog. The image is copied
// at once. Every call to CUPS runs on the print layer's thread; this one waits for it in an
// event loop, so that the window's events are handled meanwhile, and returns when the page
// is handed over. Raises a Laufzeitfehler with the text the user sees when there is no
// default destination, the scheduler cannot be reached, does not answer within the time
// limit or refuses the job, or the hand-over fails; a job begun by then is cancelled, also
// where the scheduler never told its number, and nothing of it is printed. A job whose whole
// document the scheduler holds counts as printed, also where its last answer is late. When
// the application quits meanwhile, it returns within a second: a job begun is cancelled
// where the scheduler still answers, and nothing is raised.
// Not to be called again while it runs: the caller refuses a second print meanwhile.
void DruckeAufStandarddrucker(const QImage& bild, const QRect& ziel, const Druckprobe& probe = {});
