// SPDX-License-Identifier: GPL-3.0-or-later
// The voice before Qt 6.8, which has no announcement: each text is a notification of its own,
// an empty widget that appears with the text as its name and never changes it, so a reader
// that reads the name late still reads that text. Screen readers speak a notification as it
// appears, whichever control has the focus. The notifications sit in an empty status bar of
// the window: Orca says a status bar's notification without the role word "Benachrichtigung"
// before it, which took 0.7 s of every step.
#include "stimme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstddef>

namespace {

// No size, no focus, no mouse, so nothing of it shows or takes input.
void Unsichtbar(QWidget* widget)
{
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setGeometry(0, 0, 0, 0);
}

// Where the notifications appear.
class Meldeleiste final : public QWidget {
    Q_OBJECT

public:
    explicit Meldeleiste(QWidget* parent) : QWidget(parent)
    {
        Unsichtbar(this);
        show();
    }
};

class Meldung final : public QWidget {
    Q_OBJECT

public:
    Meldung(QWidget* parent, const QString& text) : QWidget(parent)
    {
        Unsichtbar(this);
        setAccessibleName(text);
    }
};

// Qt asks the factories for every object's interface, before any is made; the two are known by
// their types.
QAccessibleInterface* AlsMeldung(const QString&, QObject* objekt)
{
    if (auto* meldung = qobject_cast<Meldung*>(objekt))
        return new QAccessibleWidget(meldung, QAccessible::Notification);
    if (auto* leiste = qobject_cast<Meldeleiste*>(objekt))
        return new QAccessibleWidget(leiste, QAccessible::StatusBar);
    return nullptr;
}

} // namespace

struct Stimme::Umsetzung {
    QPointer<Meldeleiste> leiste;
    // The last texts' notifications; a reader more than this many texts behind finds the
    // oldest gone, never another text in their place.
    std::array<QPointer<Meldung>, 16> meldungen{};
    std::size_t naechste = 0;
};

Stimme::Stimme(QWidget* fenster) : QObject(fenster), fenster_(fenster), umsetzung_(std::make_unique<Umsetzung>())
{
    static const bool eingerichtet = (QAccessible::installFactory(AlsMeldung), true);
    (void)eingerichtet;
    umsetzung_->leiste = new Meldeleiste(fenster);
    StelleTaktEin();
}

Stimme::~Stimme()
{
    delete umsetzung_->leiste.data();
}

void Stimme::Sprich(const QString& text)
{
    QPointer<Meldung>& platz = umsetzung_->meldungen[umsetzung_->naechste];
    umsetzung_->naechste = (umsetzung_->naechste + 1) % umsetzung_->meldungen.size();
    delete platz.data();
    platz = new Meldung(umsetzung_->leiste, text);
    platz->show();
}

#include "stimme_meldung.moc"
