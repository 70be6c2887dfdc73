// SPDX-License-Identifier: GPL-3.0-or-later
#include "zeichnung.h"

#include "core/geometrie.h"

void LeereBild(Leinwand& leinwand)
{
    leinwand.PinselFarbe(Farben::Weiss);
    leinwand.FuelleRechteck(0, 0, leinwand.Breite(), leinwand.Hoehe());
}

void ZeichneIrrgarten(Leinwand& leinwand, const Feld& feld, std::int32_t laenge, std::int32_t breite,
                      std::int32_t gang)
{
    if (laenge < 1 || breite < 1)
        WirfBereichsfehler();

    leinwand.StiftFarbe(Farben::Gruen);

    for (std::int32_t c = 1; c <= breite; ++c) {
        if ((feld.feld(1, c) & Oben) == 0) {
            const Kasten k = Zellkasten(1, c, gang);
            leinwand.Linie(k.links, k.oben, k.rechts, k.oben);
        }
    }

    // Each cell draws its right wall and its bottom wall, both starting at its bottom-right
    // corner. The sets are whole values: 16 and above draw nothing.
    for (std::int32_t r = 1; r <= laenge; ++r) {
        if (feld.feld(r, 1) < Links) {
            const Kasten k = Zellkasten(r, 1, gang);
            leinwand.Linie(k.links, k.oben, k.links, k.unten);
        }
        for (std::int32_t c = 1; c <= breite; ++c) {
            const std::uint8_t v = feld.feld(r, c);
            bool rechteWand = false;
            bool untereWand = false;
            switch (v) {
            case 0: case 1: case 8: case 9: rechteWand = untereWand = true; break;
            case 4: case 5: case 12: case 13: rechteWand = true; break;
            case 2: case 3: case 10: case 11: untereWand = true; break;
            default: continue;
            }
            const Kasten k = Zellkasten(r, c, gang);
            if (rechteWand)
                leinwand.Linie(k.rechts, k.unten, k.rechts, k.oben);
            if (untereWand)
                leinwand.Linie(k.rechts, k.unten, k.links, k.unten);
        }
    }
}
