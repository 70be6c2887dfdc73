// SPDX-License-Identifier: GPL-3.0-or-later
#include "bildflaeche.h"

#include "drawing/raster.h"

#include <QPaintEvent>
#include <QPainter>

Bildflaeche::Bildflaeche(QWidget* parent) : QWidget(parent) {}

void Bildflaeche::Zeige(const Raster* raster)
{
    raster_ = raster;
    // With a raster every pixel is painted from it, so the background need not be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent, raster_ != nullptr);
    update();
}

void Bildflaeche::paintEvent(QPaintEvent* ereignis)
{
    if (!raster_)
        return;
    // Logical pixel for logical pixel; on a scaled screen each one becomes a block of device
    // pixels, without smoothing.
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage bild = raster_->Bild();
    const QRect ziel = ereignis->rect();
    maler.drawImage(ziel, bild, ziel);
}
