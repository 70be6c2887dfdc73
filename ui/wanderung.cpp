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

void Wanderung::Beginne(const Zustand& zustand, Leinwand& bild)
{
    const Punkt start = Mittelpunkt(zustand.EingangZeile, zustand.EingangSpalte, zustand.Gang);
    mensch = {start.x, start.y, zustand.EingangZeile, zustand.EingangSpalte};
    bild.SetzePixel(mensch.X, mensch.Y, Farben::Schwarz);
}

bool Wanderung::Gehe(const Feld& feld, const Zustand& zustand, const Richtung& richtung, Leinwand& bild)
{
    if (!SchrittErlaubt(feld, zustand, mensch.Zeile, mensch.Spalte, richtung))
        return false;
    bild.SetzePixel(mensch.X, mensch.Y, Farben::Weiss);
    mensch.X = Plus(mensch.X, Mal(richtung.spaltenSchritt, zustand.Gang));
    mensch.Y = Plus(mensch.Y, Mal(richtung.zeilenSchritt, zustand.Gang));
    mensch.Zeile = Plus(mensch.Zeile, richtung.zeilenSchritt);
    mensch.Spalte = Plus(mensch.Spalte, richtung.spaltenSchritt);
    bild.SetzePixel(mensch.X, mensch.Y, Farben::Schwarz);
    return true;
}

bool Wanderung::AmAusgang(const Zustand& zustand) const { return IstAusgang(zustand, mensch.Zeile, mensch.Spalte); }

bool Wanderung::eventFilter(QObject*, QEvent* ereignis)
{
    if (!an_ || ereignis->type() != QEvent::KeyPress)
        return false;
    const auto* druck = static_cast<const QKeyEvent*>(ereignis);
    const auto taste = static_cast<Qt::Key>(druck->key());
    // Ctrl+W and Alt+W stay the desktop's and the controls' shortcuts.
    const bool standort =
        taste == Standorttaste && (druck->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (!standort && !Gehrichtung(taste))
        return false;
    // Taken here, the key travels no further.
    emit Taste(taste, druck->modifiers());
    return true;
}

std::optional<std::size_t> Gehrichtung(int taste)
{
    // The arrows in the order of the direction table.
    switch (taste) {
    case Qt::Key_Up: return 0;
    case Qt::Key_Right: return 1;
    case Qt::Key_Down: return 2;
    case Qt::Key_Left: return 3;
    default: return std::nullopt;
    }
}
