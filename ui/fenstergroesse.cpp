// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size on a scaled screen.
#include "irrgarten.h"


#include <cmath>

namespace {

// The first length from logisch on, within a few pixels, that the factor makes a whole number
// of device pixels; logisch where none is near (a factor of a larger denominator, which no
// desktop offers).
int GanzeGeraetepixel(int logisch, double faktor)
{
    for (int laenge = logisch; laenge < logisch + 16; ++laenge) {
        const double geraet = laenge * faktor;
        if (std::abs(geraet - std::round(geraet)) < 1e-6)
            return laenge;
    }
    return logisch;
}

} // namespace

QSize TIrrgarten::Fenstergroesse(double faktor)
{
    return {GanzeGeraetepixel(Grundgroesse.width(), faktor), GanzeGeraetepixel(Grundgroesse.height(), faktor)};
}
