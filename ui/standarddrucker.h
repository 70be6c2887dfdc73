// One page on the system's default printer, through Qt's print support (CUPS on Linux).
#pragma once

class QImage;
class QRect;

// Prints the image, unsmoothed, into `ziel` (tenths of a millimetre from the printable area's
// top-left corner, y downwards) with the printer's own settings and no dialog. Raises a
// Laufzeitfehler with the text the user sees when there is no default printer or it cannot be
// opened; a document begun before a failure is aborted, so the next print starts afresh.
void DruckeAufStandarddrucker(const QImage& bild, const QRect& ziel);
