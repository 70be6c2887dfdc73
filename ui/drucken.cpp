// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken": the picture on one page of the default printer. The command starts the print and
// returns; the busy pointer stays until the print's outcome, which DruckAusgang reports.
#include "irrgarten.h"

#include "plattform.h"

#include "core/am_ende.h"
#include "core/fehler.h"
#include "druck/druckauftrag.h"

#include <QRect>

void TIrrgarten::DruckenClick()
{
    emit GehmodusGeaendert(false);
    // Before the pointer: the busy pointer is the running print's, and stays until its end.
    if (druck_)
        throw Laufzeitfehler("Druckvorgang läuft");
    plattform_.ZeigerBeschaeftigt();
    AmEnde zeigerZurueck([this] {
        if (!druck_)
            plattform_.ZeigerNormal();
    });

    // 10 mm from the printable area's left and top edges, sized from the window's client area
    // as laid out, whatever a scaled screen added to it: 161.0 mm by 120.2 mm for 855 x 551.
    const QRect ziel(100, 100, Minus(Mal(2, Fenstergroesse::Grundgroesse.width()), 100),
                     Plus(Mal(2, Fenstergroesse::Grundgroesse.height()), 100));
    druck_ = plattform_.Drucke(Bildraster()->Bild(), ziel);
    if (!druck_)
        return;
    connect(druck_.get(), &Druckauftrag::ausgangBekannt, &befehle_, [this] { DruckAusgang(); });
    // What the scheduler made of a page handed over comes later, whatever the window does
    // meanwhile, and at most once.
    connect(druck_.get(), &Druckauftrag::nachricht, &befehle_, [this](const QString& text) { plattform_.Fehler(this, text); });
}

void TIrrgarten::DruckAusgang()
{
    // The print goes on by itself where it follows its job.
    const LaufenderDruck druck = std::move(druck_);
    plattform_.ZeigerNormal();
    // The print draws nothing: its failure is the box alone.
    if (druck->Ausgang() && !druck->Ausgang()->isEmpty())
        plattform_.Fehler(this, *druck->Ausgang());
}
