// SPDX-License-Identifier: GPL-3.0-or-later
// The voice from Qt 6.8 on: Qt's announcement, which carries the text in the event itself.
#include "stimme.h"

#include <QAccessible>
#include <QWidget>

struct Stimme::Umsetzung {};

Stimme::Stimme(QWidget* fenster) : QObject(fenster), fenster_(fenster), umsetzung_(std::make_unique<Umsetzung>())
{
    StelleTaktEin();
}

Stimme::~Stimme() = default;

void Stimme::Sprich(const QString& text)
{
    QAccessibleAnnouncementEvent ereignis(fenster_, text);
    QAccessible::updateAccessibility(&ereignis);
}
