// SPDX-License-Identifier: GPL-3.0-or-later
#include "wegabschnitte.h"

#include "ansagetexte.h"
#include "stimme.h"
#include "wanderung.h"

#include <QKeyEvent>
#include <QWidget>

Wegabschnitte::Wegabschnitte(QWidget* bild, Stimme& stimme) : QObject(bild), stimme_(stimme)
{
    bild->installEventFilter(this);
}

void Wegabschnitte::Setze(const std::vector<std::size_t>& richtungen)
{
    abschnitte_ = Abschnitte(richtungen);
    gesagt_ = abschnitte_.size();
}

void Wegabschnitte::Vergiss()
{
    abschnitte_.clear();
    gesagt_ = 0;
}

bool Wegabschnitte::eventFilter(QObject*, QEvent* ereignis)
{
    // Without a route the arrows pass on to the picture, and the subtraction for letzter below
    // cannot wrap around.
    if (abschnitte_.empty() || ereignis->type() != QEvent::KeyPress)
        return false;
    const std::optional<std::size_t> richtung = Gehrichtung(static_cast<const QKeyEvent*>(ereignis)->key());
    if (!richtung)
        return false;
    // Gehrichtung gives 1 for Right and 2 for Down.
    const bool vor = *richtung == 1 || *richtung == 2;
    const std::size_t letzter = abschnitte_.size() - 1;
    // With three sections gesagt_ starts at 3, so the first arrow, even Left, gives 0; Right then
    // gives 1, 2 and stays at 2, saying the last section again.
    if (gesagt_ > letzter)
        gesagt_ = 0;
    else if (vor)
        gesagt_ = gesagt_ < letzter ? gesagt_ + 1 : letzter;
    else
        gesagt_ = gesagt_ > 0 ? gesagt_ - 1 : 0;
    stimme_.Sage(Ansagetexte::Wegabschnitt(gesagt_ + 1, abschnitte_.size(), abschnitte_[gesagt_]));
    return true;
}
