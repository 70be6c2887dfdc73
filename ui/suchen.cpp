// SPDX-License-Identifier: GPL-3.0-or-later
// "Wegsuche": the route from the entrance to the exit, in red.
#include "irrgarten.h"

#include "ansagetexte.h"
#include "bildflaeche.h"
#include "stimme.h"

#include "core/wegrichtungen.h"
#include "search/wegsuche.h"

#include <QPushButton>

void TIrrgarten::WegsucheClick()
{
    const Suchergebnis weg = SucheWeg(Bild->Zeichenflaeche(), feld, zustand, AusgangIndex());
    Bild->Aktualisiere();
    const std::vector<std::size_t> richtungen = Wegrichtungen(feld, zustand);
    wegrichtungen_ = Ansagetexte::Wegbeschreibung(weg.wegzellen, richtungen);
    BeschreibeBild({.weg = true, .mensch = bildinhalt_.mensch});
    // Disabled, the focused button would hand the focus on to the next control, "Drucken",
    // where a second Space prints. The picture takes it instead, and a reader reads there what
    // it shows, the route's directions included.
    if (Wegsuche->hasFocus())
        Bild->setFocus(Qt::OtherFocusReason);
    Wegsuche->setEnabled(false);
    SetzeGehmodus(false);
    stimme_->Sage(Ansagetexte::Weg(weg.wegzellen, richtungen));
}
