// SPDX-License-Identifier: GPL-3.0-or-later
// "Menschsuche": the user walks the maze with the arrow keys, from the entrance to the exit.
#include "irrgarten.h"

#include "ansagetexte.h"
#include "bildflaeche.h"
#include "plattform.h"
#include "stimme.h"

#include "core/gehregeln.h"
#include "drawing/zeichnung.h"

void TIrrgarten::MenschsucheClick()
{
    Leinwand& bild = Bild->Zeichenflaeche();
    LeereBild(bild);
    ZeichneIrrgarten(bild, feld, zustand.Laenge, zustand.Breite, zustand.Gang);

    wanderung.Beginne(zustand, bild);
    Bild->Aktualisiere();
    wegImBild_ = false;
    wandererImBild_ = true;
    emit GehmodusGeaendert(true);
}

void TIrrgarten::FormKeyDown(Qt::Key taste, Qt::KeyboardModifiers modifikatoren)
{
    if (taste == Standorttaste) {
        stimme_->Sage(Ansagetexte::Standort(feld, zustand, mensch.Zeile, mensch.Spalte));
        return;
    }
    if (const std::optional<std::size_t> richtung = Gehrichtung(taste))
        Wandere(*richtung, modifikatoren.testFlag(Qt::ControlModifier));
}

void TIrrgarten::Wandere(std::size_t richtung, bool bisZurWahl)
{
    Leinwand& bild = Bild->Zeichenflaeche();
    // A way without a choice passes no cell twice, so it is never longer than the maze has
    // cells; only a hand-made grid with a closed ring of corridors could lead on for ever.
    const std::int64_t hoechstens = bisZurWahl ? std::int64_t{zustand.Laenge} * zustand.Breite : 1;
    std::int32_t zellen = 0;
    for (;;) {
        // Each cell on the way as a step to it.
        if (!wanderung.Gehe(feld, zustand, Richtungen[richtung], bild))
            break;
        if (++zellen >= hoechstens)
            break;
        const std::optional<std::size_t> weiter =
            Weiterweg(feld, zustand, mensch.Zeile, mensch.Spalte, Gegenrichtung(richtung));
        if (!weiter)
            break;
        richtung = *weiter;
    }
    // A refused step changes no pixel: the mark stands where it was, and nothing is repainted.
    if (zellen == 0)
        plattform_.Piep();
    else {
        Bild->Aktualisiere();
        BeschreibeBild();
    }

    if (wanderung.AmAusgang(zustand)) {
        // The box is what the reader says now, and it says that the walker stands on the exit;
        // the cell's text before it would be read over the box and cut it off.
        stimme_->Verwirf();
        plattform_.Information(this, Ansagetexte::Ziel());
        return;
    }
    if (zellen == 0)
        stimme_->Sage(Ansagetexte::Wand(feld, zustand, mensch.Zeile, mensch.Spalte));
    else if (bisZurWahl)
        stimme_->Sage(Ansagetexte::Halt(feld, zustand, mensch.Zeile, mensch.Spalte, Gegenrichtung(richtung), zellen));
    else
        stimme_->Sage(Ansagetexte::Schritt(feld, zustand, mensch.Zeile, mensch.Spalte));
}
