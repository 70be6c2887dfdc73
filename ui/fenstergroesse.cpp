// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size on a scaled screen, and keeping it there.
#include "irrgarten.h"

#include <QResizeEvent>
#include <QTimer>

#include <cmath>

namespace {

// How long the compositor must have left the window's size alone before the window goes back
// to its own: longer than a configure takes there and back on a busy desktop, short enough
// that no one sees the size in between.
constexpr int RuheMs = 100;

// How often the window goes back to its size at one scale: a compositor that insists on a
// size of its own is left its way instead of being fought for ever.
constexpr int HoechstensZurueck = 3;

// The first length from logisch on, within a few pixels, that the factor makes a whole number
// of device pixels; logisch where none is near (a factor of a larger denominator, which no
// desktop offers).
int GanzeGeraetepixel(int logisch, double faktor)
{
    for (int laenge = logisch; laenge < logisch + 16; ++laenge) {
        const double geraet = laenge * faktor;
        if (std::abs(geraet - std::round(geraet)) < 1e-6)
            return laenge;
    }
    return logisch;
}

} // namespace

QSize TIrrgarten::Fenstergroesse(double faktor)
{
    return {GanzeGeraetepixel(Grundgroesse.width(), faktor), GanzeGeraetepixel(Grundgroesse.height(), faktor)};
}

// The compositor's configure for a new scale may still carry the old size (KWin 6.3 and
// mutter 48 at every start at 150 %, sway 1.12 as the scale changes), and Qt's Wayland
// platform takes any configured size, whatever the window's limits. Sized back at once,
// the window has two sizes on the way, sway answers each with a configure of its own, and
// window and compositor bounce between the two until the tries are spent, as often as not
// at the wrong one. So the window waits until the compositor is quiet.
void TIrrgarten::HalteGroesseNachRuhe()
{
    if (!groessenRuhe_) {
        groessenRuhe_ = new QTimer(this);
        groessenRuhe_->setSingleShot(true);
        groessenRuhe_->setInterval(RuheMs);
        connect(groessenRuhe_, &QTimer::timeout, this, &TIrrgarten::HalteGroesse);
    }
    groessenRuhe_->start();
}

void TIrrgarten::HalteGroesse()
{
    const QSize soll = Fenstergroesse(devicePixelRatio());
    setFixedSize(soll);
    // Where the limits were the size already, setFixedSize changed nothing, and the window
    // may still stand at a size the compositor gave it.
    if (size() != soll && windowState() == Qt::WindowNoState && zurueckGroessen_ < HoechstensZurueck) {
        ++zurueckGroessen_;
        resize(soll);
    }
}

void TIrrgarten::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    if (ereignis->size() != Fenstergroesse(devicePixelRatio()) || (groessenRuhe_ && groessenRuhe_->isActive()))
        HalteGroesseNachRuhe();
}
