// SPDX-License-Identifier: GPL-3.0-or-later
#include "schrift.h"

#include <QFontDatabase>
#include <QString>

namespace {

QFont Programmschrift(int pixel)
{
    static const bool geladen = [] {
        bool alle = true;
        for (const QString& datei : {QStringLiteral(":/schrift/QuirlbahnSans.ttf"),
                                     QStringLiteral(":/schrift/QuirlbahnSans-Bold.ttf")}) {
            if (QFontDatabase::addApplicationFont(datei) < 0) {
                // Qt would quietly take the desktop's sans-serif instead.
                qWarning("Quirlbahn: the face %s could not be loaded", qPrintable(datei));
                alle = false;
            }
        }
        return alle;
    }();
    (void)geladen;

    QFont schrift(QStringLiteral("Quirlbahn Sans"));
    schrift.setPixelSize(pixel);
    // Smoothing follows the desktop's settings (grey or coloured edges, or none at all), and
    // with it so do the letters' pixels; without it a glyph is the same everywhere, as on the
    // bitmap faces the layout was made with. An explicit hinting preference likewise
    // overrides the desktop's hint style.
    schrift.setStyleStrategy(QFont::NoAntialias);
    schrift.setHintingPreference(QFont::PreferFullHinting);
    return schrift;
}

} // namespace

QFont Bildschrift(double faktor) { return Programmschrift(qRound(11 * faktor)); }

QFont Beschriftungsschrift(int pixel)
{
    QFont schrift = Programmschrift(pixel);
    schrift.setBold(true);
    schrift.setStretch(86);
    return schrift;
}
