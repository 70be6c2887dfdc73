// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// A notification for Qt before 6.8: no size, no focus, no mouse, so nothing of it shows or
// takes input.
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

} // namespace

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Ansage::Ansage(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}

void Ansage::Sage(const QString& text)
{
    QAccessibleAnnouncementEvent ereignis(fenster_, text);
    QAccessible::updateAccessibility(&ereignis);
}

#else

namespace {

// Screen readers speak a notification as it appears, whichever control has the focus.
QAccessibleInterface* AlsMeldung(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("Meldung") && objekt && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
    return nullptr;
}

} // namespace

Ansage::Ansage(QWidget* fenster) : QObject(fenster), fenster_(fenster)
{
    static const bool eingerichtet = (QAccessible::installFactory(AlsMeldung), true);
    (void)eingerichtet;
}

void Ansage::Sage(const QString& text)
{
    QWidget*& platz = meldungen_[naechste_];
    naechste_ = (naechste_ + 1) % meldungen_.size();
    delete platz;
    platz = new Meldung(fenster_, text);
    platz->show();
}

#endif

#include "ansage.moc"
