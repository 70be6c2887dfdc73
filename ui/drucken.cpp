// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken": the picture on one page of the default printer.
#include "irrgarten.h"

#include "plattform.h"

#include "core/fehler.h"
#include "druck/am_ende.h"

#include <QRect>

void TIrrgarten::DruckenClick()
{
    SetzeGehmodus(false);
    plattform_.ZeigerBeschaeftigt();
    const AmEnde zeigerZurueck([this] { plattform_.ZeigerNormal(); });
    if (druckLaeuft_)
        throw Laufzeitfehler("Druckvorgang läuft");
    druckLaeuft_ = true;
    const AmEnde druckZuEnde([this] { druckLaeuft_ = false; });

    // 10 mm from the printable area's left and top edges, sized from the window's client area
    // as laid out, whatever a scaled screen added to it: 161.0 mm by 120.2 mm for 855 x 551.
    const QRect ziel(100, 100, Minus(Mal(2, Fenstergroesse::Grundgroesse.width()), 100),
                     Plus(Mal(2, Fenstergroesse::Grundgroesse.height()), 100));
    plattform_.Drucke(Bildraster()->Bild(), ziel);
}
