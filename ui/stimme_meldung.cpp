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

namespace {

// A notification: no size, no focus, no mouse, so nothing of it shows or takes input.
class Meldung final : public QWidget {
    Q_OBJECT

public:
    Meldung(QWidget* parent, const QString& text) : QWidget(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        setAccessibleName(text);
    }
};

// Qt asks the factories for every object's interface, before any is made; a Meldung is known by
// its type.
QAccessibleInterface* AlsMeldung(const QString&, QObject* objekt)
{
    if (auto* meldung = qobject_cast<Meldung*>(objekt))
        return new QAccessibleWidget(meldung, QAccessible::Notification);
    return nullptr;
}

} // namespace

struct Stimme::Umsetzung {
    // The last texts' notifications; a reader more than this many texts behind finds the
    // oldest gone, never another text in their place.
    std::array<QPointer<Meldung>, 16> meldungen{};
    std::size_t naechste = 0;
};

Stimme::Stimme(QWidget* fenster) : QObject(fenster), fenster_(fenster), umsetzung_(std::make_unique<Umsetzung>())
{
    static const bool eingerichtet = (QAccessible::installFactory(AlsMeldung), true);
    (void)eingerichtet;
    StelleTaktEin();
}

Stimme::~Stimme()
{
    for (const QPointer<Meldung>& meldung : umsetzung_->meldungen)
        delete meldung.data();
}

void Stimme::Sprich(const QString& text)
{
    QPointer<Meldung>& platz = umsetzung_->meldungen[umsetzung_->naechste];
    umsetzung_->naechste = (umsetzung_->naechste + 1) % umsetzung_->meldungen.size();
    delete platz.data();
    platz = new Meldung(fenster_, text);
    platz->show();
}

#include "stimme_meldung.moc"
