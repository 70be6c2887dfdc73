// SPDX-License-Identifier: GPL-3.0-or-later
#include "bildflaeche.h"

#include "drawing/ganzer_faktor.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QShowEvent>
#include <QWindow>

namespace {

// Whether the picture is rendered at the screen's resolution: where the screen scales by a
// fraction. Below 1 a picture pixel may have no device pixel of its own; Qt's scaling is all
// there is.
bool MitSchirmbild(double faktor) { return faktor > 1 && !IstGanz(faktor); }

} // namespace

Bildflaeche::Bildflaeche(QWidget* parent) : QWidget(parent), schirm_(raster_) {}

void Bildflaeche::Aktualisiere()
{
    Abgleichen();
    const QRect geaendert = schirm_.Rendere();
    if (geaendert.isEmpty())
        return;
    if (!gezeigt_) {
        // From the first picture on every pixel is painted from it, so the background need
        // not be drawn first.
        gezeigt_ = true;
        setAttribute(Qt::WA_OpaquePaintEvent);
        update();
        return;
    }
    // Picture pixels are the widget's logical pixels; the margin takes in the device pixels
    // that a fractional scale rounds onto a neighbour's edge.
    update(geaendert.adjusted(-1, -1, 1, 1));
}

// The screen's scale changes when the window moves to another screen, or the desktop's
// setting changes: at a fraction, the rendering is made anew from the raster, its labels from
// their texts; at a whole factor there is none, but its labels are kept for the next fraction.
// Whether anything had to follow the scale.
bool Bildflaeche::Abgleichen()
{
    const double faktor = devicePixelRatio();
    bool gefolgt = faktor != faktor_;
    if (gefolgt) {
        faktor_ = faktor;
        emit Massstab(faktor);
    }
    if (!MitSchirmbild(faktor)) {
        gefolgt = gefolgt || schirm_.Rendert();
        schirm_.Ruhe();
    } else if (!schirm_.Rendert() || schirm_.Faktor() != faktor) {
        schirm_.SetzeFaktor(faktor);
        gefolgt = true;
    }
    return gefolgt;
}

void Bildflaeche::FolgeMassstab()
{
    Abgleichen();
    schirm_.Rendere();
    update();
}

// Qt 6.6 tells a widget of every new scale; before it, the window's move to another screen is
// what tells, and a new scale on the same screen reaches the next paint.
bool Bildflaeche::event(QEvent* ereignis)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (ereignis->type() == QEvent::DevicePixelRatioChange)
        FolgeMassstab();
#endif
    return QWidget::event(ereignis);
}

// The window's native side exists once it is shown, and is made anew where the window is.
void Bildflaeche::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    QWindow* fenster = window()->windowHandle();
    if (fenster && fenster != fenster_) {
        fenster_ = fenster;
        connect(fenster, &QWindow::screenChanged, this, &Bildflaeche::FolgeMassstab);
    }
}

void Bildflaeche::paintEvent(QPaintEvent* ereignis)
{
    if (!gezeigt_)
        return;
    // Where a new scale reached the window without an event of its own.
    if (Abgleichen())
        schirm_.Rendere();
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect ziel = ereignis->rect();
    if (!schirm_.Rendert()) {
        // Logical pixel for logical pixel; at a whole factor each one becomes a block of
        // device pixels, without smoothing.
        maler.drawImage(ziel, raster_.Bild(), ziel);
        return;
    }
    // The rendering goes on device pixel for device pixel, from the device pixel where the
    // area's top-left corner falls, rounded; painted through the logical coordinates, Qt
    // would place it at half a pixel and resample it.
    const QTransform geraet = maler.deviceTransform();
    const QPointF ecke = geraet.map(QPointF(0, 0));
    const QPoint ursprung(qRound(ecke.x()), qRound(ecke.y()));
    const QRect flaeche = geraet.mapRect(QRectF(ziel)).toAlignedRect().translated(-ursprung);
    maler.setWorldTransform(QTransform::fromTranslate(ursprung.x(), ursprung.y()) * geraet.inverted());
    const QImage bild = schirm_.Bild();
    const QRect quelle = flaeche & bild.rect();
    maler.drawImage(quelle.topLeft(), bild, quelle);
    // Where rounding leaves a device pixel of the area beyond the rendering: the picture's
    // white margin.
    for (const QRect& rest : QRegion(flaeche).subtracted(QRegion(bild.rect())))
        maler.fillRect(rest, Qt::white);
}
