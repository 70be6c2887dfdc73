// SPDX-License-Identifier: GPL-3.0-or-later
// Which key presses walk mode takes before the focused control: all but those that serve
// every program's keyboard use, so that a keyboard user can always leave the walk.
#pragma once

class QKeyEvent;
class QWidget;

// False for focus navigation (Tab, Shift+Tab), for a modifier or lock key pressed alone, and
// for Space, Return and Enter while a push button or radio button has the focus.
bool ErreichtDenWanderer(const QKeyEvent& taste, const QWidget* fokus);
