// SPDX-License-Identifier: GPL-3.0-or-later
// "Wegsuche": the route from the entrance to the exit, in red.
#include "irrgarten.h"

#include "ansage.h"
#include "ansagen.h"
#include "bildflaeche.h"

#include "search/wegsuche.h"

#include <QPushButton>

void TIrrgarten::WegsucheClick()
{
    const Suchergebnis weg = SucheWeg(Bild->Zeichenflaeche(), feld, zustand, AusgangIndex());
    Bild->Aktualisiere();
    BeschreibeBild({.weg = true, .mensch = bildinhalt_.mensch});
    Wegsuche->setEnabled(false);
    SetzeGehmodus(false);
    ansage_->Sage(WegAnsage(weg.wegzellen));
}
