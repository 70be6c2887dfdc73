// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: blows the window's 16 x 16 icon up to the desktop's hicolor sizes by whole
// factors, each pixel into a square of pixels (nearest neighbour), so the maze stays crisp.
// Usage: quirlbahn_symbole QUELLE.png ZIELORDNER NAME GROESSE...
//   writes ZIELORDNER/GROESSExGROESSE/apps/NAME.png for each GROESSE, a whole multiple of the width.

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SOURCE.png TARGET_DIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QImage gelesen(QString::fromLocal8Bit(argv[1]));
    if (gelesen.isNull() || gelesen.width() != gelesen.height()) {
        std::fprintf(stderr, "%s: %s is no square image\n", argv[0], argv[1]);
        return 1;
    }
    const QImage quelle = gelesen.convertToFormat(QImage::Format_ARGB32);
    const int seite = quelle.width();
    const QString ziel = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);

    for (int i = 4; i < argc; ++i) {
        bool zahl = false;
        const int groesse = QString::fromLocal8Bit(argv[i]).toInt(&zahl);
        if (!zahl || groesse < seite || groesse % seite != 0) {
            std::fprintf(stderr, "%s: %s is no whole multiple of %d\n", argv[0], argv[i], seite);
            return 1;
        }
        const int faktor = groesse / seite;
        QImage bild(groesse, groesse, QImage::Format_ARGB32);
        for (int y = 0; y < groesse; ++y)
            for (int x = 0; x < groesse; ++x)
                bild.setPixel(x, y, quelle.pixel(x / faktor, y / faktor));

        const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(ziel).arg(groesse);
        const QString datei = QStringLiteral("%1/%2.png").arg(ordner, name);
        if (!QDir().mkpath(ordner) || !bild.save(datei, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(datei));
            return 1;
        }
    }
    return 0;
}
