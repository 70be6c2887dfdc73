// SPDX-License-Identifier: GPL-3.0-or-later
#include "bildbeschreibung.h"

#include "ansagetexte.h"
#include "wanderung.h"

#include <QWidget>

Bildbeschreibung::Bildbeschreibung(QWidget* bild) : QObject(bild), bild_(bild) {}

void Bildbeschreibung::Beschreibe(const Zustand* zustand, std::optional<Ansagetexte::Wegbild> weg, const Mensch* wanderer)
{
    const std::optional<Ansagetexte::Ort> ort =
        wanderer ? std::optional<Ansagetexte::Ort>({wanderer->Zeile, wanderer->Spalte}) : std::nullopt;
    const QString text = Ansagetexte::Bild(zustand, weg, ort);
    // Each change is an event that a screen reader may read out.
    if (text != bild_->accessibleDescription())
        bild_->setAccessibleDescription(text);
}
