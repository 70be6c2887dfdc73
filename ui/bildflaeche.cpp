// SPDX-License-Identifier: GPL-3.0-or-later
#include "bildflaeche.h"

#include "drawing/raster.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace {

bool Ganzzahlig(double faktor) { return std::abs(faktor - std::round(faktor)) < 1e-9; }

} // namespace

Bildflaeche::Bildflaeche(QWidget* parent) : QWidget(parent) {}

void Bildflaeche::Zeige(Raster* raster)
{
    raster_ = raster;
    schirm_.reset();
    Abgleichen();
    // With a raster every pixel is painted from it, so the background need not be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent, raster_ != nullptr);
    update();
}

Leinwand& Bildflaeche::Zeichenflaeche()
{
    Abgleichen();
    if (schirm_)
        return *schirm_;
    return *raster_;
}

Leinwand& Bildflaeche::NeueZeichenflaeche()
{
    Leinwand& flaeche = Zeichenflaeche();
    if (schirm_)
        schirm_->Sammle();
    return flaeche;
}

void Bildflaeche::Aktualisiere()
{
    if (schirm_)
        schirm_->Uebertrage();
    update();
}

// The screen's scale changes when the window moves to another screen, or the desktop's
// setting changes. That is no repaint: the rendering is made anew from the raster once, its
// labels from their texts, and only then shown.
void Bildflaeche::Abgleichen()
{
    const double faktor = devicePixelRatio();
    // Below 1 a picture pixel may have no device pixel of its own; Qt's scaling is all there is.
    if (!raster_ || faktor < 1 || Ganzzahlig(faktor)) {
        schirm_.reset();
        return;
    }
    if (!schirm_)
        schirm_.emplace(*raster_, faktor);
    else if (schirm_->Faktor() != faktor)
        schirm_->SetzeFaktor(faktor);
}

bool Bildflaeche::event(QEvent* ereignis)
{
    const bool neuerMassstab = ereignis->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                               || ereignis->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    if (neuerMassstab) {
        Abgleichen();
        update();
    }
    return QWidget::event(ereignis);
}

void Bildflaeche::paintEvent(QPaintEvent* ereignis)
{
    if (!raster_)
        return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!schirm_ || schirm_->Faktor() != devicePixelRatio()) {
        // Logical pixel for logical pixel; at a whole factor each one becomes a block of
        // device pixels, without smoothing.
        const QImage bild = raster_->Bild();
        const QRect ziel = ereignis->rect();
        maler.drawImage(ziel, bild, ziel);
        return;
    }
    // The rendering goes on device pixel for device pixel, from the device pixel where the
    // area's top-left corner falls, rounded; painted through the logical coordinates, Qt
    // would place it at half a pixel and resample it.
    const QTransform geraet = maler.deviceTransform();
    const QPointF ecke = geraet.map(QPointF(0, 0));
    const QPoint ursprung(qRound(ecke.x()), qRound(ecke.y()));
    const QRect flaeche = geraet.mapRect(QRectF(rect())).toAlignedRect().translated(-ursprung);
    maler.setWorldTransform(QTransform::fromTranslate(ursprung.x(), ursprung.y()) * geraet.inverted());
    // Only where a command did not bring its drawing to the screen itself.
    schirm_->Uebertrage();
    const QImage bild = schirm_->Bild();
    maler.drawImage(QPoint(0, 0), bild);
    // Where rounding leaves a device pixel of the area beyond the rendering: the picture's
    // white margin.
    for (const QRect& rest : QRegion(flaeche).subtracted(QRegion(bild.rect())))
        maler.fillRect(rest, Qt::white);
}
