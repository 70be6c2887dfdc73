// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenstergroesse.h"

#include "drawing/ganzer_faktor.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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
    for (int laenge = logisch; laenge < logisch + 16; ++laenge)
        if (IstGanz(laenge * faktor))
            return laenge;
    return logisch;
}

} // namespace

Fenstergroesse::Fenstergroesse(QWidget& fenster) : fenster_(fenster)
{
    fenster_.setFixedSize(Fuer(fenster_.devicePixelRatio()));
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        fenster_.move(Platz(schirm->availableGeometry(), fenster_.size()));
    ruhe_.setSingleShot(true);
    ruhe_.setInterval(RuheMs);
    connect(&ruhe_, &QTimer::timeout, this, &Fenstergroesse::Halte);
    fenster_.installEventFilter(this);
}

QSize Fenstergroesse::Fuer(double faktor)
{
    return {GanzeGeraetepixel(Grundgroesse.width(), faktor), GanzeGeraetepixel(Grundgroesse.height(), faktor)};
}

QPoint Fenstergroesse::Platz(const QRect& verfuegbar, const QSize& groesse)
{
    const QPoint mittig = verfuegbar.center() - QRect(QPoint(), groesse).center();
    return {std::max(mittig.x(), verfuegbar.left()), std::max(mittig.y(), verfuegbar.top())};
}

// A window half a device pixel wider than its buffer gets a slot of the compositor's
// rounding, into which the buffer is scaled and every line smoothed.
void Fenstergroesse::NeuerMassstab()
{
    zurueck_ = 0;
    ruhe_.start();
}

// The compositor's configure for a new scale may still carry the old size (KWin 6.3 and
// mutter 48 at every start at 150 %, sway 1.12 as the scale changes), and Qt's Wayland
// platform takes any configured size, whatever the window's limits. Sized back at once,
// the window has two sizes on the way, sway answers each with a configure of its own, and
// window and compositor bounce between the two until the tries are spent, as often as not
// at the wrong one. So the window waits until the compositor is quiet.
bool Fenstergroesse::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == &fenster_ && ereignis->type() == QEvent::Resize) {
        const QSize neu = static_cast<QResizeEvent*>(ereignis)->size();
        if (neu != Fuer(fenster_.devicePixelRatio()) || ruhe_.isActive())
            ruhe_.start();
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Fenstergroesse::Halte()
{
    const QSize soll = Fuer(fenster_.devicePixelRatio());
    fenster_.setFixedSize(soll);
    // Where the limits were the size already, setFixedSize changed nothing, and the window
    // may still stand at a size the compositor gave it.
    if (fenster_.size() != soll && fenster_.windowState() == Qt::WindowNoState && zurueck_ < HoechstensZurueck) {
        ++zurueck_;
        fenster_.resize(soll);
    }
}
