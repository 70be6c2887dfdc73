// SPDX-License-Identifier: GPL-3.0-or-later
#include "wanderung.h"

#include "core/fehler.h"
#include "core/gehregeln.h"
#include "core/geometrie.h"

#include <QKeyEvent>
#include <QWidget>

Wanderung::Wanderung(QWidget* fenster) : fenster_(fenster) {}

void Wanderung::Schalte(bool an)
{
    an_ = an;
    if (!an)
        return;
    // Qt hands a key to the control with the focus, and a field steps on Up and Down and a
    // button moves the focus on an arrow before the window could see the key. A filter on each
    // of the window's widgets sees the key before the widget itself does, whichever has the
    // focus. It sits on the widgets, not on the application, because Qt's accessibility bridge
    // filters the application's keys: so the screen reader still hears each key first (Orca
    // stops speaking at a key press), and a box over the window keeps its own keys.
    fenster_->installEventFilter(this);
    for (QWidget* steuerelement : fenster_->findChildren<QWidget*>())
        steuerelement->installEventFilter(this);
}

void Wanderung::Beginne(const Zustand& zustand)
{
    const Punkt start = Mittelpunkt(zustand.EingangZeile, zustand.EingangSpalte, zustand.Gang);
    mensch = {start.x, start.y, zustand.EingangZeile, zustand.EingangSpalte};
}

bool Wanderung::Gehe(const Feld& feld, const Zustand& zustand, const Richtung& richtung)
{
    if (!SchrittErlaubt(feld, zustand, mensch.Zeile, mensch.Spalte, richtung))
        return false;
    mensch.X = Plus(mensch.X, Mal(richtung.spaltenSchritt, zustand.Gang));
    mensch.Y = Plus(mensch.Y, Mal(richtung.zeilenSchritt, zustand.Gang));
    mensch.Zeile = Plus(mensch.Zeile, richtung.zeilenSchritt);
    mensch.Spalte = Plus(mensch.Spalte, richtung.spaltenSchritt);
    return true;
}

bool Wanderung::AmAusgang(const Zustand& zustand) const
{
    return mensch.Zeile == zustand.AusgangZeile && mensch.Spalte == zustand.AusgangSpalte;
}

bool Wanderung::eventFilter(QObject*, QEvent* ereignis)
{
    if (!an_ || ereignis->type() != QEvent::KeyPress)
        return false;
    // The arrows in the order of the direction table; taken here, they travel no further.
    switch (static_cast<const QKeyEvent*>(ereignis)->key()) {
    case Qt::Key_Up:
        emit Schritt(0);
        return true;
    case Qt::Key_Right:
        emit Schritt(1);
        return true;
    case Qt::Key_Down:
        emit Schritt(2);
        return true;
    case Qt::Key_Left:
        emit Schritt(3);
        return true;
    default:
        return false;
    }
}
