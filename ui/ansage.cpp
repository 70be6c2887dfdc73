// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansage.h"

#include <QAccessibleWidget>

namespace {

// Screen readers speak a notification as it appears, whichever control has the focus.
QAccessibleInterface* AlsMeldung(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("Ansage") && objekt && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
    return nullptr;
}

} // namespace

Ansage::Ansage(QWidget* parent) : QWidget(parent)
{
    static const bool eingerichtet = (QAccessible::installFactory(AlsMeldung), true);
    (void)eingerichtet;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Ansage::Sage(const QString& text)
{
    setAccessibleName(text);
    // Hidden first, so that every text appears anew, the same one twice too.
    hide();
    show();
}
