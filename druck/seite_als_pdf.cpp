// SPDX-License-Identifier: GPL-3.0-or-later
#include "seite_als_pdf.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>

QByteArray SeiteAlsPdf(const QImage& bild, const QRect& ziel, const Seitenmass& seite, Blattlage lage)
{
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter schreiber(&puffer);
        schreiber.setCreator(QString());
        schreiber.setPageLayout(QPageLayout(
            QPageSize(QSizeF(seite.breite, seite.hoehe), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        QPainter maler(&schreiber);
        maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Qt would otherwise embed the picture as JPEG, which alters its pixels.
        maler.setRenderHint(QPainter::LosslessImageRendering, true);
        const double punkteJeMm = schreiber.resolution() / 25.4;
        maler.scale(punkteJeMm, punkteJeMm);
        // From here on in millimetres, from the corner of the printable area that is the
        // picture's top-left as the picture stands.
        if (lage == Blattlage::Aufrecht) {
            maler.translate(seite.links, seite.oben);
        } else {
            maler.translate(seite.links, seite.hoehe - seite.unten);
            maler.rotate(-90);
        }
        maler.drawImage(QRectF(ziel.x() / 10.0, ziel.y() / 10.0, ziel.width() / 10.0, ziel.height() / 10.0), bild);
    }
    return pdf;
}
