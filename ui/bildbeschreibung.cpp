// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture shows, in words, for screen readers: the picture's accessible description.
#include "irrgarten.h"

#include "bildflaeche.h"

#include <QString>

namespace {

QString Zelle(std::int32_t zeile, std::int32_t spalte)
{
    return QStringLiteral("Zeile %1, Spalte %2").arg(zeile).arg(spalte);
}

} // namespace

void TIrrgarten::BeschreibeBild(Bildinhalt inhalt)
{
    bildinhalt_ = inhalt;
    if (!hatIrrgarten_) {
        Bild->setAccessibleDescription(QStringLiteral("Noch kein Irrgarten"));
        return;
    }
    QString text = QStringLiteral("Irrgarten mit %1 Zeilen und %2 Spalten, Ganghöhe %3; Eingang in %4, Ausgang in %5")
                       .arg(zustand.Laenge)
                       .arg(zustand.Breite)
                       .arg(zustand.Gang)
                       .arg(Zelle(zustand.EingangZeile, zustand.EingangSpalte),
                            Zelle(zustand.AusgangZeile, zustand.AusgangSpalte));
    if (inhalt.weg)
        text += QStringLiteral("; mit dem Weg vom Eingang zum Ausgang, ") + wegrichtungen_;
    if (inhalt.mensch)
        text += QStringLiteral("; ") + Wandererort();
    Bild->setAccessibleDescription(text);
}

QString TIrrgarten::Wandererort() const { return QStringLiteral("Wanderer in ") + Zelle(mensch.Zeile, mensch.Spalte); }
