// SPDX-License-Identifier: GPL-3.0-or-later
// "Wegsuche": the route from the entrance to the exit, in red.
#include "irrgarten.h"

#include "bildflaeche.h"

#include "core/wegrichtungen.h"
#include "search/wegsuche.h"

void TIrrgarten::WegsucheClick()
{
    const Suchergebnis weg = SucheWeg(Bild->Zeichenflaeche(), feld, zustand, AusgangIndex());
    Bild->Aktualisiere();
    wegzellen_ = weg.wegzellen;
    wegrichtungen_ = Wegrichtungen(feld, zustand);
    wegGesucht_ = true;
    wegImBild_ = true;
    emit WegGeaendert();
}
