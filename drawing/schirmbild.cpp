// SPDX-License-Identifier: GPL-3.0-or-later
#include "schirmbild.h"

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

std::int64_t Begrenzt(std::int64_t wert, std::int64_t grenze) { return std::clamp<std::int64_t>(wert, 0, grenze); }

} // namespace

Schirmbild::Schirmbild(Raster& raster, double faktor) : raster_(raster) { SetzeFaktor(faktor); }

std::int64_t Schirmbild::Ort(std::int64_t logisch) const
{
    return static_cast<std::int64_t>(std::floor(static_cast<double>(logisch) * faktor_ + 0.5));
}

void Schirmbild::SetzeFaktor(double faktor)
{
    faktor_ = faktor;
    // Rounded down, so a line never reaches into its neighbour's cell; the tolerance keeps 3.0
    // from becoming 2.999... and 2.
    strich_ = std::max(1, static_cast<std::int32_t>(std::floor(faktor + 1e-9)));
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
    for (std::size_t i = 0; i < anzahlEtiketten_; ++i)
        ZeichneEtikett(etiketten_[i]);
    Zellen(0, raster_.Breite(), 0, raster_.Hoehe());
}

QImage Schirmbild::Bild() const
{
    return QImage(reinterpret_cast<const uchar*>(pixel_.data()), breite_, hoehe_,
                  breite_ * static_cast<int>(sizeof(QRgb)), QImage::Format_RGB32);
}

void Schirmbild::Flaeche(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1, QRgb farbe)
{
    if (x0 >= x1)
        return;
    for (std::int32_t y = y0; y < y1; ++y) {
        QRgb* zeile = &pixel_[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_)];
        std::fill(zeile + x0, zeile + x1, farbe);
    }
}

bool Schirmbild::ZuEtikett(std::int32_t x, std::int32_t y, QRgb farbe) const
{
    for (std::size_t i = 0; i < anzahlEtiketten_; ++i) {
        const Etikett& e = etiketten_[i];
        if (e.kasten.contains(x, y) && (farbe == Tinte || farbe == e.grund))
            return true;
    }
    return false;
}

void Schirmbild::Zellen(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1)
{
    const std::int32_t rb = raster_.Breite();
    const std::int32_t rh = raster_.Hoehe();
    const auto xa = static_cast<std::int32_t>(Begrenzt(x0, rb));
    const auto xe = static_cast<std::int32_t>(Begrenzt(x1, rb));
    const auto ya = static_cast<std::int32_t>(Begrenzt(y0, rh));
    const auto ye = static_cast<std::int32_t>(Begrenzt(y1, rh));
    if (xa >= xe || ya >= ye)
        return;
    bool etiketten = false;
    const QRect bereich(xa, ya, xe - xa, ye - ya);
    for (std::size_t i = 0; i < anzahlEtiketten_; ++i)
        etiketten = etiketten || etiketten_[i].kasten.intersects(bereich);

    const std::int32_t w = strich_;
    const std::size_t schritt = static_cast<std::size_t>(breite_);
    for (std::int32_t y = ya; y < ye; ++y) {
        const QRgb* hier = raster_.Zeile(y);
        // Beyond the picture's edge counts as the same colour: the last cells are whole.
        const QRgb* darunter = y + 1 < rh ? raster_.Zeile(y + 1) : hier;
        const std::int32_t oy0 = ortY_[static_cast<std::size_t>(y)];
        const std::int32_t oyw = std::min(oy0 + w, ortY_[static_cast<std::size_t>(y) + 1]);
        const std::int32_t oy1 = ortY_[static_cast<std::size_t>(y) + 1];
        for (std::int32_t x = xa; x < xe; ++x) {
            const QRgb c = hier[x];
            const bool letzte = x + 1 >= rb;
            const QRgb r = letzte ? c : hier[x + 1];
            const QRgb d = darunter[x];
            const QRgb rd = letzte ? d : darunter[x + 1];
            if (etiketten && ZuEtikett(x, y, c))
                continue;
            const std::int32_t ox0 = ortX_[static_cast<std::size_t>(x)];
            const std::int32_t oxw = std::min(ox0 + w, ortX_[static_cast<std::size_t>(x) + 1]);
            const std::int32_t ox1 = ortX_[static_cast<std::size_t>(x) + 1];
            const QRgb rechts = r == c ? c : Weiss;
            const QRgb unten = d == c ? c : Weiss;
            const QRgb schraeg = r == c && d == c && rd == c ? c : Weiss;
            QRgb* p = &pixel_[static_cast<std::size_t>(oy0) * schritt];
            for (std::int32_t oy = oy0; oy < oy1; ++oy, p += schritt) {
                const bool band = oy < oyw;
                const QRgb links = band ? c : unten;
                const QRgb rest = band ? rechts : schraeg;
                for (std::int32_t ox = ox0; ox < oxw; ++ox)
                    p[ox] = links;
                for (std::int32_t ox = oxw; ox < ox1; ++ox)
                    p[ox] = rest;
            }
        }
    }
}

void Schirmbild::Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    raster_.Linie(x1, y1, x2, y2);
    // The pixels the line covered, as the raster draws it; the cells left of and above them
    // reach into theirs.
    std::int64_t links = std::min(x1, x2);
    std::int64_t rechts = std::int64_t{std::max(x1, x2)} + 1;
    std::int64_t oben = std::min(y1, y2);
    std::int64_t unten = std::int64_t{std::max(y1, y2)} + 1;
    if (y1 == y2) {
        links = x1 <= x2 ? x1 : std::int64_t{x2} + 1;
        rechts = x1 <= x2 ? x2 : std::int64_t{x1} + 1;
    } else if (x1 == x2) {
        oben = y1 <= y2 ? y1 : std::int64_t{y2} + 1;
        unten = y1 <= y2 ? y2 : std::int64_t{y1} + 1;
    }
    if (links >= rechts || oben >= unten)
        return;
    Zellen(links - 1, rechts, oben - 1, unten);
}

void Schirmbild::FuelleRechteck(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten)
{
    raster_.FuelleRechteck(links, oben, rechts, unten);
    const auto l = static_cast<std::int32_t>(Begrenzt(links, raster_.Breite()));
    const auto r = static_cast<std::int32_t>(Begrenzt(rechts, raster_.Breite()));
    const auto o = static_cast<std::int32_t>(Begrenzt(oben, raster_.Hoehe()));
    const auto u = static_cast<std::int32_t>(Begrenzt(unten, raster_.Hoehe()));
    if (l >= r || o >= u)
        return;
    // Labels wholly covered are gone.
    const QRect flaeche(l, o, r - l, u - o);
    std::size_t behalten = 0;
    for (std::size_t i = 0; i < anzahlEtiketten_; ++i)
        if (!flaeche.contains(etiketten_[i].kasten))
            etiketten_[behalten++] = etiketten_[i];
    anzahlEtiketten_ = behalten;

    // Inside, every cell is whole in the brush colour; the cells on the edge depend on what
    // lies beyond it.
    Flaeche(ortX_[static_cast<std::size_t>(l)], ortX_[static_cast<std::size_t>(r)], ortY_[static_cast<std::size_t>(o)],
            ortY_[static_cast<std::size_t>(u)], Rgb(raster_.Pinsel()));
    Zellen(l - 1, r, o - 1, o);
    Zellen(l - 1, l, o, u);
    Zellen(r - 1, r, o, u);
    Zellen(l, r - 1, u - 1, u);
}

void Schirmbild::SetzePixel(std::int32_t x, std::int32_t y, Farbe farbe)
{
    raster_.SetzePixel(x, y, farbe);
    Zellen(std::int64_t{x} - 1, std::int64_t{x} + 1, std::int64_t{y} - 1, std::int64_t{y} + 1);
}

void Schirmbild::SchreibeText(std::int32_t x, std::int32_t y, std::string_view text)
{
    raster_.SchreibeText(x, y, text);
    const QRect kasten = Raster::Textkasten(x, y, text) & QRect(0, 0, raster_.Breite(), raster_.Hoehe());
    if (kasten.isEmpty())
        return;
    // A label it covers is gone; with every place taken, the oldest gives way.
    std::size_t behalten = 0;
    for (std::size_t i = 0; i < anzahlEtiketten_; ++i)
        if (!kasten.contains(etiketten_[i].kasten))
            etiketten_[behalten++] = etiketten_[i];
    anzahlEtiketten_ = behalten;
    if (anzahlEtiketten_ == etiketten_.size()) {
        std::move(etiketten_.begin() + 1, etiketten_.end(), etiketten_.begin());
        --anzahlEtiketten_;
    }
    Etikett& neu = etiketten_[anzahlEtiketten_++];
    neu = {kasten, x, y, Rgb(raster_.Pinsel()), std::string(text)};
    ZeichneEtikett(neu);
    Zellen(kasten.left() - 1, kasten.right() + 1, kasten.top() - 1, kasten.bottom() + 1);
}

void Schirmbild::ZeichneEtikett(const Etikett& etikett)
{
    const QRect& k = etikett.kasten;
    const QRect geraet(QPoint(ortX_[static_cast<std::size_t>(k.left())], ortY_[static_cast<std::size_t>(k.top())]),
                       QPoint(ortX_[static_cast<std::size_t>(k.right()) + 1] - 1,
                              ortY_[static_cast<std::size_t>(k.bottom()) + 1] - 1));
    Flaeche(geraet.left(), geraet.right() + 1, geraet.top(), geraet.bottom() + 1, etikett.grund);

    // The baseline where the raster's lies, scaled; the letters at the scaled size.
    const int grundlinie = etikett.y + QFontMetrics(Bildschrift()).ascent();
    QImage bild(reinterpret_cast<uchar*>(pixel_.data()), breite_, hoehe_, breite_ * static_cast<int>(sizeof(QRgb)),
                QImage::Format_RGB32);
    QPainter maler(&bild);
    maler.setClipRect(geraet);
    maler.setFont(Bildschrift(faktor_));
    maler.setPen(QColor(Tinte));
    maler.drawText(QPoint(static_cast<int>(Ort(etikett.x)), static_cast<int>(Ort(grundlinie))),
                   QString::fromUtf8(etikett.text.data(), static_cast<qsizetype>(etikett.text.size())));
}
