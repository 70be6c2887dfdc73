// SPDX-License-Identifier: GPL-3.0-or-later
#include "stimme.h"

#include <QApplication>

#include <utility>

void Stimme::StelleTaktEin()
{
    takt_.setSingleShot(true);
    takt_.setTimerType(Qt::PreciseTimer);
    connect(&takt_, &QTimer::timeout, this, &Stimme::Wartendes);
}

namespace {

// A box is what the reader reads while it is open; a text over it would cut it off. So nothing
// is said then, also not a field's correction as the box takes the focus from it.
bool BoxOffen() { return QApplication::activeModalWidget() != nullptr; }

} // namespace

void Stimme::Sage(const QString& text)
{
    if (BoxOffen())
        return;
    const std::chrono::milliseconds vergangen{seitDemLetzten_.isValid() ? seitDemLetzten_.elapsed() : Abstand.count()};
    if (vergangen >= Abstand) {
        SprichJetzt(text);
        return;
    }
    // Too soon after the last text: this one waits, in place of any that waited before it.
    wartend_ = text;
    if (!takt_.isActive())
        takt_.start(Abstand - vergangen);
}

void Stimme::Verwirf()
{
    takt_.stop();
    wartend_.clear();
}

void Stimme::SprichJetzt(const QString& text)
{
    takt_.stop();
    wartend_.clear();
    Sprich(text);
    seitDemLetzten_.start();
}

void Stimme::Wartendes()
{
    if (BoxOffen()) {
        wartend_.clear();
        return;
    }
    if (!wartend_.isEmpty())
        SprichJetzt(std::exchange(wartend_, QString()));
}
