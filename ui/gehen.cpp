// SPDX-License-Identifier: GPL-3.0-or-later
// "Menschsuche": the user walks the maze with the arrow keys, from the entrance to the exit.
#include "irrgarten.h"

#include "ansagetexte.h"
#include "bildflaeche.h"
#include "plattform.h"
#include "stimme.h"

#include "drawing/zeichnung.h"

#include <QString>

void TIrrgarten::MenschsucheClick()
{
    Leinwand& bild = Bild->Zeichenflaeche();
    LeereBild(bild);
    ZeichneIrrgarten(bild, feld, zustand.Laenge, zustand.Breite, zustand.Gang);

    wanderung.Beginne(zustand);
    bild.SetzePixel(mensch.X, mensch.Y, Farben::Schwarz);
    Bild->Aktualisiere();
    BeschreibeBild({.weg = false, .mensch = true});
    SetzeGehmodus(true);
    stimme_->Sage(Ansagetexte::Ort(feld, zustand, mensch.Zeile, mensch.Spalte));
}

void TIrrgarten::FormKeyDown(std::size_t richtung)
{
    Leinwand& bild = Bild->Zeichenflaeche();
    const Mensch vorher = mensch;
    const bool gegangen = wanderung.Gehe(feld, zustand, Richtungen.at(richtung));
    if (gegangen)
        bild.SetzePixel(vorher.X, vorher.Y, Farben::Weiss);
    else
        plattform_.Piep();
    bild.SetzePixel(mensch.X, mensch.Y, Farben::Schwarz);
    Bild->Aktualisiere();
    BeschreibeBild(bildinhalt_);

    if (wanderung.AmAusgang(zustand)) {
        // The box is what the reader says now, and it says that the walker stands on the exit;
        // the cell's text before it would be read over the box and cut it off.
        stimme_->Verwirf();
        plattform_.Information(this, QStringLiteral("Prima, du hast das Ziel erreicht!"));
        return;
    }
    stimme_->Sage(gegangen ? Ansagetexte::Ort(feld, zustand, mensch.Zeile, mensch.Spalte)
                           : Ansagetexte::Wand(feld, zustand, mensch.Zeile, mensch.Spalte));
}
