// SPDX-License-Identifier: GPL-3.0-or-later
// One page on the system's default printer: CUPS's default destination as `lp` picks it, the
// page rendered as PDF by Qt and handed to the scheduler through libcups.
#pragma once

#include <QByteArray>

#include <functional>

class QImage;
class QRect;

// A sheet and the top-left corner of its printable area, in millimetres.
struct Seitenmass {
    double breite = 0;
    double hoehe = 0;
    double links = 0;
    double oben = 0;
};

// The page as a one-page PDF of the sheet's size: the image, unsmoothed and lossless, into
// `ziel` (tenths of a millimetre from the printable area's top-left corner, y downwards).
QByteArray SeiteAlsPdf(const QImage& bild, const QRect& ziel, const Seitenmass& seite);

// Prints the image on the default destination, looked up anew at every call, on its default
// media (or the user's choice of media for it) with its own settings, but one copy and not
// rescaled, no dialog. The page goes to the scheduler in pieces;
// between them the application's pending events are handled, after `nachJedemStueck` where one
// is given (a seam for tests). Raises a Laufzeitfehler with the text the user sees when there
// is no default destination, the scheduler cannot be reached or refuses the job, or the
// hand-over fails; a job begun by then is cancelled, and nothing of it is printed. Not to be
// called again while it runs: the caller refuses a second print meanwhile.
void DruckeAufStandarddrucker(const QImage& bild, const QRect& ziel,
                              const std::function<void()>& nachJedemStueck = {});
