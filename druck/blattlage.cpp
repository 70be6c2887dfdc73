// SPDX-License-Identifier: GPL-3.0-or-later
#include "blattlage.h"

#include <QRect>

namespace {

// Sizes in points (A4 as 595 by 842) come back as millimetres a few hundredths short.
constexpr double SpielMm = 0.05;

// The bounds include the play: against 190 mm, 190.04 fits and 190.06 does not.
bool Passt(double breite, double hoehe, double druckbareBreite, double druckbareHoehe)
{
    return breite <= druckbareBreite + SpielMm && hoehe <= druckbareHoehe + SpielMm;
}

} // namespace

// The offset counts as well: x 100 and width 1800, in tenths, need 190 mm.
double BenoetigteBreite(const QRect& ziel) { return (static_cast<double>(ziel.x()) + ziel.width()) / 10.0; }

double BenoetigteHoehe(const QRect& ziel) { return (static_cast<double>(ziel.y()) + ziel.height()) / 10.0; }

std::optional<Blattlage> LageAuf(const QRect& ziel, const Seitenmass& blatt)
{
    const double breite = BenoetigteBreite(ziel);
    const double hoehe = BenoetigteHoehe(ziel);
    // Tried first, so a picture that fits both ways stays upright.
    if (Passt(breite, hoehe, blatt.DruckbareBreite(), blatt.DruckbareHoehe()))
        return Blattlage::Aufrecht;
    // Turned, the width runs along the sheet's height: 250 by 180 mm fails upright on 190 by 277,
    // but fits here.
    if (Passt(breite, hoehe, blatt.DruckbareHoehe(), blatt.DruckbareBreite()))
        return Blattlage::Gedreht;
    return std::nullopt;
}
