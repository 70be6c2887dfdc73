// SPDX-License-Identifier: GPL-3.0-or-later
// The voice before Qt 6.8, which has no announcement: each text is a notification of its own,
// an empty child of the window that appears with the text as its name and never changes it,
// so a reader that reads the name late still reads that text. Screen readers speak a
// notification as it appears, whichever control has the focus.
#include "stimme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstddef>

struct Stimme::Umsetzung {
    // The last texts' notifications; a reader more than this many texts behind finds the
    // oldest gone, never another text in their place.
    std::array<QPointer<QWidget>, 16> meldungen{};
    std::size_t naechste = 0;
};

Stimme::Stimme(QWidget* fenster) : QObject(fenster), fenster_(fenster), umsetzung_(std::make_unique<Umsetzung>())
{
    StelleTaktEin();
}

Stimme::~Stimme()
{
    for (const QPointer<QWidget>& meldung : umsetzung_->meldungen)
        delete meldung.data();
}

void Stimme::Sprich(const QString& text)
{
    QPointer<QWidget>& platz = umsetzung_->meldungen[umsetzung_->naechste];
    umsetzung_->naechste = (umsetzung_->naechste + 1) % umsetzung_->meldungen.size();
    delete platz.data();
    // No size, no focus, no mouse: nothing of it shows or takes input.
    auto* meldung = new QWidget(fenster_);
    meldung->setFocusPolicy(Qt::NoFocus);
    meldung->setAttribute(Qt::WA_TransparentForMouseEvents);
    meldung->setGeometry(0, 0, 0, 0);
    meldung->setAccessibleName(text);
    // Its role is given with its interface, registered before anyone asks for one; Qt keeps it
    // until the widget goes.
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(meldung, QAccessible::Notification));
    platz = meldung;
    meldung->show();
}
