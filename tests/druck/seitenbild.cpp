// SPDX-License-Identifier: GPL-3.0-or-later
#include "seitenbild.h"

#include "planertest.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// A matrix entry that is zero but for rounding.
bool Null(double wert) { return std::abs(wert) < 1e-3; }

// One page with one image, the picture pixel for pixel, upright or turned, in the box `lageMm`
// on a sheet of that size.
void ErwarteBild(const QString& pdf, const QImage& bild, QSizeF blattMm, bool gedreht, QRectF lageMm)
{
    ASSERT_FALSE(pdf.isEmpty());
    const QString info = Ausgabe("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << info.toStdString();
    const Seitenbild seite = LiesSeitenbild(pdf);
    EXPECT_EQ(seite.bilder, 1);
    EXPECT_EQ(seite.bild.size(), QSize(684, 516));
    EXPECT_EQ(seite.bild, bild) << "the picture, pixel for pixel";
    EXPECT_NEAR(seite.blattMm.width(), blattMm.width(), 0.2);
    EXPECT_NEAR(seite.blattMm.height(), blattMm.height(), 0.2);
    if (gedreht)
        EXPECT_TRUE(seite.gedreht) << "turned a quarter to the left, not mirrored";
    else
        EXPECT_TRUE(seite.aufrecht) << "upright, not turned and not mirrored";
    const QRectF lage = seite.lageMm;
    EXPECT_NEAR(lage.left(), lageMm.left(), 0.2);
    EXPECT_NEAR(lage.top(), lageMm.top(), 0.2);
    EXPECT_NEAR(lage.width(), lageMm.width(), 0.2);
    EXPECT_NEAR(lage.height(), lageMm.height(), 0.2);
}

} // namespace

// Read from poppler's SVG rendering of the page: the image is embedded there as PNG, and its
// placement is one matrix in points. Cairo writes the sheet's size with the unit "pt" or, from
// 1.17.6 on, as plain user units that are points too, and separates the matrix's numbers with
// a comma or a comma and a blank.
Seitenbild LiesSeitenbild(const QString& pdf)
{
    const QString svg = Ausgabe("pdftocairo", {"-svg", pdf, "-"});
    Seitenbild seite;
    const double mm = 25.4 / 72.0;
    seite.bilder = static_cast<int>(svg.count(QStringLiteral("<image ")));
    const QRegularExpression blatt(R"re(<svg [^>]*width="([\d.]+)(?:pt)?" height="([\d.]+)(?:pt)?")re");
    const QRegularExpression bild(R"re(<image [^>]*base64,([^"]+)")re");
    const QString zahl = QStringLiteral(R"(([-\d.e]+))");
    const QRegularExpression lage(QStringLiteral(R"re(<use [^>]*transform="matrix\()re") + zahl + ", ?" + zahl + ", ?" +
                                  zahl + ", ?" + zahl + ", ?" + zahl + ", ?" + zahl + QStringLiteral(R"re(\)")re"));
    const auto s = blatt.match(svg);
    const auto b = bild.match(svg);
    const auto l = lage.match(svg);
    if (!s.hasMatch() || !b.hasMatch() || !l.hasMatch())
        return seite;
    seite.blattMm = QSizeF(s.captured(1).toDouble() * mm, s.captured(2).toDouble() * mm);
    seite.bild = QImage::fromData(QByteArray::fromBase64(b.captured(1).toLatin1())).convertToFormat(QImage::Format_RGB32);
    double m[6];
    for (int i = 0; i < 6; ++i)
        m[i] = l.captured(i + 1).toDouble();
    // A pixel (u, v) of the image lands at (a u + c v + e, b u + d v + f) points.
    const auto [a, b2, c, d, e, f] = m;
    const double w = seite.bild.width();
    const double h = seite.bild.height();
    const double xs[] = {e, e + a * w, e + c * h, e + a * w + c * h};
    const double ys[] = {f, f + b2 * w, f + d * h, f + b2 * w + d * h};
    const auto [links, rechts] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [oben, unten] = std::minmax_element(std::begin(ys), std::end(ys));
    seite.lageMm = QRectF(QPointF(*links * mm, *oben * mm), QPointF(*rechts * mm, *unten * mm));
    seite.aufrecht = a > 0 && d > 0 && Null(b2) && Null(c);
    seite.gedreht = Null(a) && Null(d) && b2 < 0 && c > 0;
    return seite;
}

void ErwarteSeite(const QString& pdf, const QImage& bild, QSizeF blattMm, QPointF druckbarAbMm)
{
    ErwarteBild(pdf, bild, blattMm, false, QRectF(druckbarAbMm + QPointF(10, 10), QSizeF(161.0, 120.2)));
}

void ErwarteGedrehteSeite(const QString& pdf, const QImage& bild, QSizeF blattMm, QPointF druckbarLinksUntenMm)
{
    const double unten = blattMm.height() - druckbarLinksUntenMm.y() - 10;
    ErwarteBild(pdf, bild, blattMm, true, QRectF(druckbarLinksUntenMm.x() + 10, unten - 161.0, 120.2, 161.0));
}
