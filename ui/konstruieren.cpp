// SPDX-License-Identifier: GPL-3.0-or-later
// "Konstruiere": a new random maze of the asked size, drawn on a white picture.
#include "irrgarten.h"

#include "bildflaeche.h"
#include "spinfeld.h"

#include "core/generator.h"
#include "drawing/zeichnung.h"

void TIrrgarten::BaueClick()
{
    // The fields were clamped when they lost the focus, but a later, larger corridor size may
    // have lowered the maxima since; clamp again, so the maze always fits the picture and the
    // fields show what was built.
    EditGang->Begrenze();
    EditLaenge->Begrenze();
    EditBreite->Begrenze();

    Leinwand& bild = Bild->Zeichenflaeche();
    LeereBild(bild);

    BaueIrrgarten(feld, EditLaenge->value(), EditBreite->value(), EditGang->value(), EingangIndex(), AusgangIndex(),
                  zufall_, zustand);
    hatIrrgarten_ = true;
    wegGesucht_ = false;
    ZeichneIrrgarten(bild, feld, zustand.Laenge, zustand.Breite, zustand.Gang);
    Bild->Aktualisiere();

    wegImBild_ = false;
    wandererImBild_ = false;
    emit IrrgartenGeaendert();
}
