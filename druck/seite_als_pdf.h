// SPDX-License-Identifier: GPL-3.0-or-later
// The page of a print as a one-page PDF. Paints nothing but an image (no text, no fonts), so it
// runs on any thread.
#pragma once

#include "blattlage.h"
#include "seitenmass.h"

#include <QByteArray>

class QImage;
class QRect;

// The page as a one-page portrait PDF of the sheet's size: the image, unsmoothed and lossless,
// into `ziel` (tenths of a millimetre from the printable area's top-left corner, y downwards,
// as LageAuf() takes it), upright or turned.
QByteArray SeiteAlsPdf(const QImage& bild, const QRect& ziel, const Seitenmass& seite,
                       Blattlage lage = Blattlage::Aufrecht);
