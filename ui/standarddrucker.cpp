#include "standarddrucker.h"

#include "core/fehler.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>

void DruckeAufStandarddrucker(const QImage& bild, const QRect& ziel)
{
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull())
        throw Laufzeitfehler("Zur Zeit ist kein Standarddrucker gewählt");
    QPrinter drucker(standard, QPrinter::HighResolution);
    if (!drucker.isValid())
        throw Laufzeitfehler("Ausgewählter Drucker ist ungültig");
    drucker.setDocName(QString());
    // Painting starts at the corner of what the printer can print, not at a margin of Qt's.
    const QPageLayout seite = drucker.pageLayout();
    drucker.setPageMargins(seite.minimumMargins(), seite.units());

    QPainter maler;
    if (!maler.begin(&drucker))
        throw Laufzeitfehler("Ausgewählter Drucker ist ungültig");
    try {
        const double punkteJeZehntel = drucker.resolution() / 254.0;
        const QRectF zielPunkte(ziel.x() * punkteJeZehntel, ziel.y() * punkteJeZehntel,
                                ziel.width() * punkteJeZehntel, ziel.height() * punkteJeZehntel);
        maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Qt would otherwise embed the picture as JPEG, which alters its pixels.
        maler.setRenderHint(QPainter::LosslessImageRendering, true);
        maler.drawImage(zielPunkte, bild);
    } catch (...) {
        drucker.abort();
        throw;
    }
    if (!maler.end())
        throw Laufzeitfehler("Ausgewählter Drucker ist ungültig");
}
