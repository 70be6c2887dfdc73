// SPDX-License-Identifier: GPL-3.0-or-later
#include "schirmbild.h"

#include "ganzer_faktor.h"
#include "schrift.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

const QRgb Weiss = qRgb(255, 255, 255);
const QRgb Tinte = qRgb(0, 0, 0); // the labels' black, as the raster writes them

QRgb Rgb(Farbe farbe) { return qRgb(farbe.rot, farbe.gruen, farbe.blau); }

// c where the condition holds, else white, without a branch: which of the two it is follows
// the maze's walls, which no branch predictor can guess.
QRgb FarbeOderWeiss(bool bedingung, QRgb c)
{
    const QRgb maske = 0U - static_cast<QRgb>(bedingung);
    return (c & maske) | (Weiss & ~maske);
}

std::int32_t Begrenzt(std::int64_t wert, std::int32_t grenze)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(wert, 0, grenze));
}

} // namespace

Schirmbild::Schirmbild(Raster& raster) : raster_(raster) {}

std::int64_t Schirmbild::Ort(std::int64_t logisch) const
{
    return static_cast<std::int64_t>(std::floor(static_cast<double>(logisch) * faktor_ + 0.5));
}

void Schirmbild::SetzeFaktor(double faktor)
{
    // Below 1 a pixel could have no device pixel of its own; that screen is left to Qt.
    faktor_ = std::max(faktor, 1.0);
    // Rounded down, so a line never reaches into its neighbour's cell.
    strich_ = std::max(1, static_cast<std::int32_t>(GanzAbgerundet(faktor_)));
    const auto orte = [this](std::vector<std::int32_t>& ort, std::int32_t anzahl) {
        ort.resize(static_cast<std::size_t>(anzahl) + 1);
        for (std::int32_t i = 0; i <= anzahl; ++i)
            ort[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(Ort(i));
    };
    orte(ortX_, raster_.Breite());
    orte(ortY_, raster_.Hoehe());
    breite_ = ortX_.back();
    hoehe_ = ortY_.back();
    pixel_.assign(static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_), Weiss);
    Geaendert(0, 0, raster_.Breite(), raster_.Hoehe());
}

void Schirmbild::Ruhe()
{
    pixel_ = {};
    breite_ = 0;
    hoehe_ = 0;
}

QImage Schirmbild::Bild() const
{
    if (!Rendert())
        return {};
    return QImage(reinterpret_cast<const uchar*>(pixel_.data()), breite_, hoehe_,
                  breite_ * static_cast<int>(sizeof(QRgb)), QImage::Format_RGB32);
}

QRect Schirmbild::Rendere()
{
    // A cell shows its pixel and the pixels right of and below it: a changed pixel changes the
    // cells left of and above it too. A label is rendered whole or not at all.
    const std::int32_t l = Begrenzt(links_ - 1, raster_.Breite());
    const std::int32_t o = Begrenzt(oben_ - 1, raster_.Hoehe());
    const std::int32_t r = Begrenzt(rechts_, raster_.Breite());
    const std::int32_t u = Begrenzt(unten_, raster_.Hoehe());
    links_ = oben_ = Nichts;
    rechts_ = unten_ = -Nichts;
    // Nothing changed, or only beyond the picture's edge.
    if (l >= r || o >= u)
        return {};
    QRect bereich(l, o, r - l, u - o);
    for (bool gewachsen = true; gewachsen;) {
        gewachsen = false;
        for (std::size_t i = 0; i < anzahlEtiketten_; ++i) {
            const QRect& kasten = etiketten_[i].kasten;
            if (bereich.intersects(kasten) && !bereich.contains(kasten)) {
                bereich |= kasten;
                gewachsen = true;
            }
        }
    }
    if (!Rendert())
        return bereich;
    Zellen(bereich);
    for (std::size_t i = 0; i < anzahlEtiketten_; ++i)
        if (bereich.intersects(etiketten_[i].kasten))
            ZeichneEtikett(etiketten_[i]);
    return bereich;
}

// Above a factor of 1 a cell is the line width wide or one device pixel wider, and as high:
// the square of the line width in the pixel's colour, and where the cell has them a column of
// the link to the right, a row of the link below and the corner pixel, each in the pixel's
// colour only where the neighbours it joins have it, else white. Beyond the picture's edge
// counts as the same colour, so the last cells are whole.
void Schirmbild::Zellen(const QRect& bereich)
{
    // The line width one, the common case, apart: its cells are written without a branch.
    if (strich_ == 1)
        Zellen(bereich, std::true_type{});
    else
        Zellen(bereich, std::false_type{});
}

template <bool Schmal> void Schirmbild::Zellen(const QRect& bereich, std::bool_constant<Schmal>)
{
    const std::int32_t rb = raster_.Breite();
    const std::int32_t rh = raster_.Hoehe();
    const std::int32_t xa = bereich.left();
    const std::int32_t xe = bereich.right() + 1;
    const std::int32_t w = strich_;
    const std::int32_t* ortX = ortX_.data();
    const auto schritt = static_cast<std::ptrdiff_t>(breite_);
    for (std::int32_t y = bereich.top(); y <= bereich.bottom(); ++y) {
        const QRgb* hier = raster_.Zeile(y);
        const QRgb* darunter = y + 1 < rh ? raster_.Zeile(y + 1) : hier;
        const std::int32_t oy0 = ortY_[static_cast<std::size_t>(y)];
        const bool mehrY = ortY_[static_cast<std::size_t>(y) + 1] > oy0 + w;
        QRgb* zeile = pixel_.data() + static_cast<std::ptrdiff_t>(oy0) * schritt;
        const auto zelle = [zeile, mehrY, schritt, w](std::int32_t ox0, std::int32_t ox1, QRgb c, QRgb r, QRgb d, QRgb rd) {
            const QRgb rechts = FarbeOderWeiss(r == c, c);
            const QRgb unten = FarbeOderWeiss(d == c, c);
            const QRgb schraeg = FarbeOderWeiss((r == c) & (d == c) & (rd == c), c);
            QRgb* p = zeile + ox0;
            if constexpr (Schmal) {
                // Without branches, which the alternating cell sizes would keep mispredicting:
                // a part the cell lacks is written onto its one pixel, which is written last.
                const std::ptrdiff_t mx = ox1 > ox0 + 1 ? 1 : 0;
                const std::ptrdiff_t my = mehrY ? schritt : 0;
                p[my + mx] = schraeg;
                p[my] = unten;
                p[mx] = rechts;
                p[0] = c;
            } else {
                const bool mehrX = ox1 > ox0 + w;
                for (std::int32_t i = 0; i < w; ++i) {
                    QRgb* q = p + i * schritt;
                    std::fill(q, q + w, c);
                    if (mehrX)
                        q[w] = rechts;
                }
                if (mehrY) {
                    QRgb* q = p + w * schritt;
                    std::fill(q, q + w, unten);
                    if (mehrX)
                        q[w] = schraeg;
                }
            }
        };
        // Each pixel's colour, the one below it and its position are carried on to the next
        // pixel as its left neighbour's, so every value is read once, however the compiler
        // must assume the device pixels to overlap them.
        QRgb c = hier[xa];
        QRgb d = darunter[xa];
        std::int32_t ox0 = ortX[xa];
        const std::int32_t vorLetzter = std::min(xe, rb - 1);
        for (std::int32_t x = xa; x < vorLetzter; ++x) {
            const QRgb r = hier[x + 1];
            const QRgb rd = darunter[x + 1];
            const std::int32_t ox1 = ortX[x + 1];
            zelle(ox0, ox1, c, r, d, rd);
            c = r;
            d = rd;
            ox0 = ox1;
        }
        if (xe == rb)
            zelle(ox0, ortX[rb], c, c, d, d);
    }
}

void Schirmbild::Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    raster_.Linie(x1, y1, x2, y2);
    GeaendertUm({x1, y1, x2, y2});
}

void Schirmbild::Linien(std::span<const Linienstrecke> strecken)
{
    raster_.Linien(strecken);
    for (const Linienstrecke& s : strecken)
        GeaendertUm(s);
}

// The box of the whole row: a cell without walls inside it only renders its unchanged pixels
// once more, which costs less than adding up the walls' boxes.
void Schirmbild::Waende(const Wandreihe& reihe)
{
    raster_.Waende(reihe);
    if (reihe.anzahl <= 0)
        return;
    const std::int64_t rechts = std::int64_t{reihe.links} + std::int64_t{reihe.anzahl} * reihe.gang;
    const std::int64_t unten = std::int64_t{reihe.oben} + reihe.gang;
    Geaendert(std::min<std::int64_t>(reihe.links, rechts), std::min<std::int64_t>(reihe.oben, unten),
              std::max<std::int64_t>(reihe.links, rechts) + 1, std::max<std::int64_t>(reihe.oben, unten) + 1);
}

// At most the box of both ends: the raster leaves the second one out.
void Schirmbild::GeaendertUm(const Linienstrecke& s)
{
    Geaendert(std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::int64_t{std::max(s.x1, s.x2)} + 1,
              std::int64_t{std::max(s.y1, s.y2)} + 1);
}

void Schirmbild::FuelleRechteck(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten)
{
    raster_.FuelleRechteck(links, oben, rechts, unten);
    const std::int32_t l = Begrenzt(links, raster_.Breite());
    const std::int32_t r = Begrenzt(rechts, raster_.Breite());
    const std::int32_t o = Begrenzt(oben, raster_.Hoehe());
    const std::int32_t u = Begrenzt(unten, raster_.Hoehe());
    if (l >= r || o >= u)
        return;
    Vergiss(QRect(l, o, r - l, u - o));
    Geaendert(l, o, r, u);
}

void Schirmbild::SetzePixel(std::int32_t x, std::int32_t y, Farbe farbe)
{
    raster_.SetzePixel(x, y, farbe);
    Geaendert(x, y, std::int64_t{x} + 1, std::int64_t{y} + 1);
}

void Schirmbild::SchreibeText(std::int32_t x, std::int32_t y, std::string_view text)
{
    raster_.SchreibeText(x, y, text);
    const QRect kasten = Raster::Textkasten(x, y, text) & QRect(0, 0, raster_.Breite(), raster_.Hoehe());
    if (kasten.isEmpty())
        return;
    Vergiss(kasten);
    // With every place taken, the oldest gives way.
    if (anzahlEtiketten_ == etiketten_.size())
        Vergiss(etiketten_[0].kasten);
    etiketten_[anzahlEtiketten_++] = {kasten, x, y, Rgb(raster_.Pinsel()), std::string(text)};
    Geaendert(kasten.left(), kasten.top(), std::int64_t{kasten.right()} + 1, std::int64_t{kasten.bottom()} + 1);
}

// A label drawn over, even in part, is the raster's pixels from then on: its cells are rendered
// from the raster like all others.
void Schirmbild::Vergiss(const QRect& bereich)
{
    std::size_t behalten = 0;
    for (std::size_t i = 0; i < anzahlEtiketten_; ++i) {
        const QRect kasten = etiketten_[i].kasten;
        if (kasten.intersects(bereich))
            Geaendert(kasten.left(), kasten.top(), std::int64_t{kasten.right()} + 1, std::int64_t{kasten.bottom()} + 1);
        else
            etiketten_[behalten++] = etiketten_[i];
    }
    anzahlEtiketten_ = behalten;
}

void Schirmbild::ZeichneEtikett(const Etikett& etikett)
{
    const QRect& k = etikett.kasten;
    const QRect geraet(QPoint(ortX_[static_cast<std::size_t>(k.left())], ortY_[static_cast<std::size_t>(k.top())]),
                       QPoint(ortX_[static_cast<std::size_t>(k.right()) + 1] - 1,
                              ortY_[static_cast<std::size_t>(k.bottom()) + 1] - 1));
    QImage bild(reinterpret_cast<uchar*>(pixel_.data()), breite_, hoehe_, breite_ * static_cast<int>(sizeof(QRgb)),
                QImage::Format_RGB32);
    {
        QPainter maler(&bild);
        maler.fillRect(geraet, QColor(etikett.grund));
        // The baseline where the raster's lies, scaled; the letters at the scaled size.
        const int grundlinie = etikett.y + QFontMetrics(Bildschrift()).ascent();
        maler.setClipRect(geraet);
        maler.setFont(Bildschrift(faktor_));
        maler.setPen(QColor(Tinte));
        maler.drawText(QPoint(static_cast<int>(Ort(etikett.x)), static_cast<int>(Ort(grundlinie))),
                       QString::fromUtf8(etikett.text.data(), static_cast<qsizetype>(etikett.text.size())));
    }
    for (std::int32_t y = k.top(); y <= k.bottom(); ++y) {
        const QRgb* zeile = raster_.Zeile(y);
        for (std::int32_t x = k.left(); x <= k.right(); ++x)
            if (zeile[x] != Tinte && zeile[x] != etikett.grund)
                Zellen(QRect(x, y, 1, 1));
    }
}
