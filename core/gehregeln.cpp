// SPDX-License-Identifier: GPL-3.0-or-later
#include "gehregeln.h"

bool OffenNach(std::uint8_t wert, const Richtung& richtung) { return wert <= 15 && (wert & richtung.bit) != 0; }

bool ImIrrgarten(const Zustand& zustand, std::int32_t zeile, std::int32_t spalte)
{
    return zeile >= 1 && zeile <= zustand.Laenge && spalte >= 1 && spalte <= zustand.Breite;
}

bool SchrittErlaubt(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte,
                    const Richtung& richtung)
{
    return OffenNach(feld.feld(zeile, spalte), richtung)
           && ImIrrgarten(zustand, Plus(zeile, richtung.zeilenSchritt), Plus(spalte, richtung.spaltenSchritt));
}
