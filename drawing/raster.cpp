// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

#include "schrift.h"

#include "core/fehler.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace {

// Products of two 33-bit distances need more than 64 bits.
__extension__ using Breit = __int128;

QRgb Rgb(Farbe farbe) { return qRgb(farbe.rot, farbe.gruen, farbe.blau); }

// A line along one axis of the pixels, breite x hoehe, clipped, its end point left out: a
// rightward line covers x1..x2-1, a leftward one x2+1..x1, and so down and up. False, with
// nothing drawn, for a line along neither axis.
inline bool Achsenstrich(QRgb* pixel, std::int32_t breite, std::int32_t hoehe, Linienstrecke s, QRgb farbe)
{
    if (s.y1 == s.y2) {
        if (s.y1 < 0 || s.y1 >= hoehe)
            return true;
        const std::int64_t von = std::max<std::int64_t>(s.x1 <= s.x2 ? s.x1 : std::int64_t{s.x2} + 1, 0);
        const std::int64_t bis = std::min<std::int64_t>(s.x1 <= s.x2 ? s.x2 : std::int64_t{s.x1} + 1, breite);
        QRgb* p = pixel + std::int64_t{s.y1} * breite;
        for (std::int64_t i = von; i < bis; ++i)
            p[i] = farbe;
        return true;
    }
    if (s.x1 != s.x2)
        return false;
    if (s.x1 < 0 || s.x1 >= breite)
        return true;
    const std::int64_t von = std::max<std::int64_t>(s.y1 <= s.y2 ? s.y1 : std::int64_t{s.y2} + 1, 0);
    const std::int64_t bis = std::min<std::int64_t>(s.y1 <= s.y2 ? s.y2 : std::int64_t{s.y1} + 1, hoehe);
    QRgb* p = pixel + s.x1;
    for (std::int64_t i = von; i < bis; ++i)
        p[i * breite] = farbe;
    return true;
}

} // namespace

Raster::Raster(std::int32_t breite, std::int32_t hoehe)
    : breite_(std::max(breite, 1)), hoehe_(std::max(hoehe, 1)),
      pixel_(static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_), Rgb(Farben::Weiss))
{
}

QImage Raster::Bild() const
{
    return QImage(reinterpret_cast<const uchar*>(pixel_.data()), breite_, hoehe_,
                  breite_ * static_cast<int>(sizeof(QRgb)), QImage::Format_RGB32);
}

Farbe Raster::Pixel(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_)
        WirfBereichsfehler();
    const QRgb p = pixel_[Index(x, y)];
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

// Pixels from..bis-1 of one scan line (von <= bis), clipped.
void Raster::Waagerecht(std::int64_t y, std::int64_t von, std::int64_t bis, QRgb farbe)
{
    if (y < 0 || y >= hoehe_)
        return;
    von = std::max<std::int64_t>(von, 0);
    bis = std::min<std::int64_t>(bis, breite_);
    if (von >= bis)
        return;
    std::fill(&An(von, y), &An(von, y) + (bis - von), farbe);
}

inline void Raster::Strich(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, QRgb farbe)
{
    if (!Achsenstrich(pixel_.data(), breite_, hoehe_, {x1, y1, x2, y2}, farbe))
        Schraeg(x1, y1, x2, y2, farbe);
}

void Raster::Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    Strich(x1, y1, x2, y2, Rgb(stift_));
}

void Raster::Linien(std::span<const Linienstrecke> strecken)
{
    // Held apart from the members: the pixel writes could change them as far as the compiler
    // knows, which would have them loaded anew for every line.
    QRgb* const pixel = pixel_.data();
    const std::int32_t breite = breite_;
    const std::int32_t hoehe = hoehe_;
    const QRgb farbe = Rgb(stift_);
    const auto schritt = static_cast<std::size_t>(breite);
    // A line along an axis with both ends inside, as all of a maze's walls are, is written
    // without the clipping's wider arithmetic: for thousands of short walls it costs more than
    // their pixels. Every other line as Linie draws it.
    for (const Linienstrecke& s : strecken) {
        if (s.y1 == s.y2 && s.y1 >= 0 && s.y1 < hoehe && std::min(s.x1, s.x2) >= 0 && std::max(s.x1, s.x2) < breite) {
            const std::int32_t von = s.x1 <= s.x2 ? s.x1 : s.x2 + 1;
            const std::int32_t bis = s.x1 <= s.x2 ? s.x2 : s.x1 + 1;
            QRgb* q = pixel + static_cast<std::size_t>(s.y1) * schritt;
            for (std::int32_t i = von; i < bis; ++i)
                q[i] = farbe;
        } else if (s.x1 == s.x2 && s.x1 >= 0 && s.x1 < breite && std::min(s.y1, s.y2) >= 0
                   && std::max(s.y1, s.y2) < hoehe) {
            const std::int32_t von = s.y1 <= s.y2 ? s.y1 : s.y2 + 1;
            const std::int32_t bis = s.y1 <= s.y2 ? s.y2 : s.y1 + 1;
            QRgb* q = pixel + static_cast<std::size_t>(von) * schritt + static_cast<std::size_t>(s.x1);
            for (std::int32_t i = von; i < bis; ++i, q += schritt)
                *q = farbe;
        } else if (!Achsenstrich(pixel, breite, hoehe, s, farbe)) {
            Schraeg(s.x1, s.y1, s.x2, s.y2, farbe);
        }
    }
}

void Raster::Waende(const Wandreihe& reihe)
{
    const std::int64_t rechtsAussen = std::int64_t{reihe.links} + std::int64_t{reihe.anzahl} * reihe.gang;
    const bool innen = reihe.gang > 0 && reihe.links >= 0 && rechtsAussen < breite_ && reihe.oben >= 0
                       && std::int64_t{reihe.oben} + reihe.gang < hoehe_;
    if (!innen) {
        const auto strich = [this, farbe = Rgb(stift_)](const Linienstrecke& s) { Strich(s.x1, s.y1, s.x2, s.y2, farbe); };
        FuerJedeWand(reihe, strich, strich);
        return;
    }
    // The row lies inside, every wall along its axis and in its known direction: the pixels are
    // written as the cells are read, the next cell's wall choice overlapping with these writes.
    // Held apart from the members, which the pixel writes could change as far as the compiler
    // knows.
    const auto schritt = static_cast<std::size_t>(breite_);
    const auto gang = static_cast<std::size_t>(reihe.gang);
    const QRgb farbe = Rgb(stift_);
    QRgb* const ersteZeile = pixel_.data() + (static_cast<std::size_t>(reihe.oben) + 1) * schritt;
    QRgb* const untereZeile = pixel_.data() + (static_cast<std::size_t>(reihe.oben) + gang) * schritt;
    FuerJedeWand(
        reihe,
        [=](const Linienstrecke& s) {
            QRgb* q = ersteZeile + s.x1;
            for (std::size_t i = 0; i < gang; ++i, q += schritt)
                *q = farbe;
        },
        [=](const Linienstrecke& s) { std::fill_n(untereZeile + s.x2 + 1, gang, farbe); });
}

// Any other line, as Bresenham rasterises it (ties towards the first point), first point
// included and last excluded. One pixel per step along the longer axis; only the steps that
// fall inside the picture's extent on that axis are visited, so far-off lines cost nothing.
void Raster::Schraeg(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, QRgb farbe)
{
    const bool xHaupt = std::llabs(std::int64_t{x2} - x1) >= std::llabs(std::int64_t{y2} - y1);
    const std::int64_t a1 = xHaupt ? x1 : y1;
    const std::int64_t a2 = xHaupt ? x2 : y2;
    const std::int64_t b1 = xHaupt ? y1 : x1;
    const std::int64_t b2 = xHaupt ? y2 : x2;
    const std::int64_t schritte = std::llabs(a2 - a1);
    const std::int64_t quer = std::llabs(b2 - b1);
    const std::int64_t sa = a2 > a1 ? 1 : -1;
    const std::int64_t sb = b2 > b1 ? 1 : -1;
    const std::int64_t ausdehnungA = xHaupt ? breite_ : hoehe_;
    const std::int64_t ausdehnungB = xHaupt ? hoehe_ : breite_;

    // Steps i with 0 <= a1 + sa*i < ausdehnungA.
    std::int64_t von = sa > 0 ? -a1 : a1 - (ausdehnungA - 1);
    std::int64_t bis = sa > 0 ? ausdehnungA - 1 - a1 : a1;
    von = std::max<std::int64_t>(von, 0);
    bis = std::min<std::int64_t>(bis, schritte - 1);
    for (std::int64_t i = von; i <= bis; ++i) {
        const auto versatz = static_cast<std::int64_t>(
            (Breit{2} * i * quer + schritte - 1) / (Breit{2} * schritte));
        const std::int64_t a = a1 + sa * i;
        const std::int64_t b = b1 + sb * versatz;
        if (b < 0 || b >= ausdehnungB)
            continue;
        An(xHaupt ? a : b, xHaupt ? b : a) = farbe;
    }
}

void Raster::FuelleRechteck(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten)
{
    const QRgb farbe = Rgb(pinsel_);
    const std::int64_t von = std::max<std::int64_t>(oben, 0);
    const std::int64_t bis = std::min<std::int64_t>(unten, hoehe_);
    for (std::int64_t y = von; y < bis; ++y)
        Waagerecht(y, links, rechts, farbe);
}

void Raster::SetzePixel(std::int32_t x, std::int32_t y, Farbe farbe)
{
    if (x >= 0 && y >= 0 && x < breite_ && y < hoehe_)
        An(x, y) = Rgb(farbe);
}

QRect Raster::Textkasten(std::int32_t x, std::int32_t y, std::string_view text)
{
    const QString inhalt = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return {x, y, QFontMetrics(Bildschrift()).horizontalAdvance(inhalt), BildschriftZeile};
}

void Raster::SchreibeText(std::int32_t x, std::int32_t y, std::string_view text)
{
    const QString inhalt = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFont schrift = Bildschrift();
    QImage bild(reinterpret_cast<uchar*>(pixel_.data()), breite_, hoehe_,
                breite_ * static_cast<int>(sizeof(QRgb)), QImage::Format_RGB32);
    const QFontMetrics masse(schrift, &bild);
    QPainter maler(&bild);
    maler.setFont(schrift);
    maler.fillRect(Textkasten(x, y, text), QColor(Rgb(pinsel_)));
    // Black, the classic window-text colour, and not the desktop's: a dark theme's light text
    // would vanish on the white picture, on screen and on paper.
    maler.setPen(QColor(Rgb(Farben::Schwarz)));
    maler.drawText(QPoint(x, y + masse.ascent()), inhalt);
}
