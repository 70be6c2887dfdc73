// SPDX-License-Identifier: GPL-3.0-or-later
#include "tastenweg.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

bool ErreichtDenWanderer(const QKeyEvent& taste, const QWidget* fokus)
{
    switch (taste.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return false;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // They stay the focused button's: Space presses it (on the release, which a box opened
        // on the press would take instead); Return and Enter do what Qt's buttons outside a
        // dialog do with them, nothing.
        return !qobject_cast<const QPushButton*>(fokus) && !qobject_cast<const QRadioButton*>(fokus);
    default:
        return true;
    }
}
