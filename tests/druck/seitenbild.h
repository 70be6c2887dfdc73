// SPDX-License-Identifier: GPL-3.0-or-later
// What a printed page holds, measured in the PDF that came of it: its sheet, its one image and
// where and how that lies on the sheet; and the checks of the page "Drucken" makes.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

struct Seitenbild {
    QImage bild;
    // The image's box on the sheet, in millimetres from the sheet's top-left corner.
    QRectF lageMm;
    QSizeF blattMm;
    int bilder = 0;
    // Its pixels' rows run left to right and its columns downwards: it stands as drawn.
    bool aufrecht = false;
    // Turned a quarter to the left: its rows run upwards, its columns to the right.
    bool gedreht = false;
};

Seitenbild LiesSeitenbild(const QString& pdf);

// One page with one image, the picture pixel for pixel, 161.0 mm by 120.2 mm, upright, its
// top-left corner 10 mm from the printable area's left and top edges, on a sheet of that size.
void ErwarteSeite(const QString& pdf, const QImage& bild, QSizeF blattMm, QPointF druckbarAbMm);

// The same page with the picture turned a quarter to the left, its top along the sheet's left
// edge: 120.2 mm wide and 161.0 mm high on the sheet, 10 mm from the printable area's left and
// bottom edges (`druckbarLinksUntenMm`: the left and bottom margins).
void ErwarteGedrehteSeite(const QString& pdf, const QImage& bild, QSizeF blattMm, QPointF druckbarLinksUntenMm);

// The sheets of the test runner's queues: cups-pdf's A4 is 595 by 842 points, its A5 421 by 595.
inline const QSizeF A4(595 * 25.4 / 72, 842 * 25.4 / 72);
inline const QSizeF A5(421 * 25.4 / 72, 595 * 25.4 / 72);
inline const QSizeF UsLetter(215.9, 279.4);
inline const QSizeF UsLegal(215.9, 355.6);
