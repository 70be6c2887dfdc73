// SPDX-License-Identifier: GPL-3.0-or-later
#include "drucke_auf_standarddrucker.h"

#include "am_ende.h"

#include "core/fehler.h"

#include <QEventLoop>

void DruckeAufStandarddrucker(const QImage& bild, const QRect& ziel, std::chrono::milliseconds frist)
{
    // Lives on for the after-care of its job, and goes when its thread has ended.
    auto* auftrag = new Druckauftrag(bild, ziel, frist);
    const AmEnde entlassen([auftrag] { auftrag->Entlasse(); });
    QEventLoop warten;
    QObject::connect(auftrag, &Druckauftrag::ausgangBekannt, &warten, &QEventLoop::quit);
    auftrag->Beginne();
    // Ends early where the application quits: then the print is given up.
    warten.exec();
    if (!auftrag->Ausgang()) {
        auftrag->GibAuf();
        return;
    }
    if (!auftrag->Ausgang()->isEmpty())
        throw Laufzeitfehler(auftrag->Ausgang()->toStdString());
}
