// SPDX-License-Identifier: GPL-3.0-or-later
#include "drucke_auf_standarddrucker.h"

LaufenderDruck DruckeAufStandarddrucker(const QImage& bild, const QRect& ziel, std::chrono::milliseconds frist,
                                        std::chrono::milliseconds verfolgungsfrist)
{
    // Lives on for the after-care of its job, and goes when its thread has ended.
    LaufenderDruck auftrag(new Druckauftrag(bild, ziel, frist, verfolgungsfrist));
    auftrag->Beginne();
    return auftrag;
}
