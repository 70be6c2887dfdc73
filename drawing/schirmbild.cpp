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

// c where the condition holds, else white, without a branch: which of the two it is follows
// the maze's walls, which no branch predictor can guess.
QRgb FarbeOderWeiss(bool bedingung, QRgb c)
{
    const QRgb maske = 0U - static_cast<QRgb>(bedingung);
    return (c & maske) | (Weiss & ~maske);
}

std::int64_t Begrenzt(std::int64_t wert, std::int64_t grenze) { return std::clamp<std::int64_t>(wert, 0, grenze); }

// What a picture pixel's device pixels depend on: its colour and its right, lower and
// lower-right neighbours'. Beyond the picture's edge counts as the same colour, so the last
// cells are whole. A cell joins only a neighbour of its own colour; where it has a column or
// row more than the line width, that part is the link, and the corner pixel joins all three.
struct Nachbarschaft {
    QRgb c, r, d, rd;

    Nachbarschaft(const QRgb* hier, const QRgb* darunter, std::int32_t x, std::int32_t breite)
        : c(hier[x]), r(x + 1 < breite ? hier[x + 1] : c), d(darunter[x]), rd(x + 1 < breite ? darunter[x + 1] : d)
    {
    }
    QRgb Rechts() const { return FarbeOderWeiss(r == c, c); }
    QRgb Unten() const { return FarbeOderWeiss(d == c, c); }
    QRgb Schraeg() const { return FarbeOderWeiss((r == c) & (d == c) & (rd == c), c); }
};

} // namespace

Schirmbild::Schirmbild(Raster& raster, double faktor) : raster_(raster) { SetzeFaktor(faktor); }

std::int64_t Schirmbild::Ort(std::int64_t logisch) const
{
    return static_cast<std::int64_t>(std::floor(static_cast<double>(logisch) * faktor_ + 0.5));
}

void Schirmbild::SetzeFaktor(double faktor)
{
    // Below 1 a pixel could have no device pixel of its own; that screen is left to Qt.
    faktor_ = std::max(faktor, 1.0);
    // Rounded down, so a line never reaches into its neighbour's cell; the tolerance keeps 3.0
    // from becoming 2.999... and 2.
    strich_ = std::max(1, static_cast<std::int32_t>(std::floor(faktor_ + 1e-9)));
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
    RendereAlles();
}

void Schirmbild::Uebertrage()
{
    if (!sammeln_)
        return;
    sammeln_ = false;
    RendereAlles();
}

// Every cell is written but the labels', which their own rendering fills whole.
void Schirmbild::RendereAlles()
{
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

    // Above a factor of 1 a cell is the line width wide or one device pixel wider, and as
    // high: the square of the line width, and at most one more column, row and corner pixel.
    const std::int32_t w = strich_;
    const std::int32_t* ortX = ortX_.data();
    const std::int32_t* ortY = ortY_.data();
    QRgb* pixel = pixel_.data();
    const auto schritt = static_cast<std::ptrdiff_t>(breite_);
    if (w == 1 && !etiketten) {
        // The common case, without labels: each pixel's colour, the one below it and its
        // position are carried on to the next pixel as its left neighbour's, so every value is
        // read once, however the compiler must assume the device pixels to overlap them.
        for (std::int32_t y = ya; y < ye; ++y) {
            const QRgb* hier = raster_.Zeile(y);
            const QRgb* darunter = y + 1 < rh ? raster_.Zeile(y + 1) : hier;
            const std::int32_t oy0 = ortY[y];
            const std::ptrdiff_t my = ortY[y + 1] > oy0 + w ? schritt : 0;
            QRgb* zeile = pixel + static_cast<std::ptrdiff_t>(oy0) * schritt;
            // Without branches, which the alternating cell sizes and the walls would keep
            // mispredicting: a part the cell lacks is written onto one the cell has, which is
            // written after.
            const auto zelle = [zeile, my](std::int32_t ox0, std::int32_t ox1, QRgb c, QRgb r, QRgb d, QRgb rd) {
                const std::ptrdiff_t mx = ox1 > ox0 + 1 ? 1 : 0;
                QRgb* p = zeile + ox0;
                const bool gleichRechts = r == c;
                const bool gleichUnten = d == c;
                p[my + mx] = FarbeOderWeiss(gleichRechts & gleichUnten & (rd == c), c);
                p[my] = FarbeOderWeiss(gleichUnten, c);
                p[mx] = FarbeOderWeiss(gleichRechts, c);
                p[0] = c;
            };
            QRgb c = hier[xa];
            QRgb d = darunter[xa];
            std::int32_t ox0 = ortX[xa];
            // Beyond the picture's last column counts as the same colour, as below its last row.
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
        return;
    }
    for (std::int32_t y = ya; y < ye; ++y) {
        const QRgb* hier = raster_.Zeile(y);
        // Beyond the picture's edge counts as the same colour: the last cells are whole.
        const QRgb* darunter = y + 1 < rh ? raster_.Zeile(y + 1) : hier;
        const std::int32_t oy0 = ortY[y];
        const bool mehrY = ortY[y + 1] > oy0 + w;
        QRgb* zeile = pixel + static_cast<std::ptrdiff_t>(oy0) * schritt;
        for (std::int32_t x = xa; x < xe; ++x) {
            const Nachbarschaft n(hier, darunter, x, rb);
            const QRgb c = n.c;
            if (etiketten && ZuEtikett(x, y, c))
                continue;
            const std::int32_t ox0 = ortX[x];
            const bool mehrX = ortX[x + 1] > ox0 + w;
            const QRgb rechts = n.Rechts();
            const QRgb unten = n.Unten();
            const QRgb schraeg = n.Schraeg();
            QRgb* p = zeile + ox0;
            if (w == 1) {
                // Without branches, which the alternating cell sizes would keep mispredicting:
                // a part the cell lacks is written onto one the cell has, which is written after.
                const std::ptrdiff_t mx = mehrX ? 1 : 0;
                const std::ptrdiff_t my = mehrY ? schritt : 0;
                p[my + mx] = schraeg;
                p[my] = unten;
                p[mx] = rechts;
                p[0] = c;
                continue;
            }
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
    }
}

// The parts of the cells (x, y), x0 <= x < x1, below their square, where the cell has a row
// more: the link to the pixel below, and the corner pixel.
void Schirmbild::Unterkanten(std::int64_t x0, std::int64_t x1, std::int64_t y)
{
    const std::int32_t rb = raster_.Breite();
    const std::int32_t rh = raster_.Hoehe();
    if (y < 0 || y >= rh)
        return;
    const auto yy = static_cast<std::int32_t>(y);
    const std::int32_t w = strich_;
    const std::int32_t oyw = ortY_[static_cast<std::size_t>(yy)] + w;
    if (ortY_[static_cast<std::size_t>(yy) + 1] <= oyw)
        return;
    const auto xa = static_cast<std::int32_t>(Begrenzt(x0, rb));
    const auto xe = static_cast<std::int32_t>(Begrenzt(x1, rb));
    if (anzahlEtiketten_ > 0) {
        // Beside a label: the cell by cell rule, which leaves the label's own cells alone.
        Zellen(xa, xe, yy, yy + 1);
        return;
    }
    const QRgb* hier = raster_.Zeile(yy);
    const QRgb* darunter = yy + 1 < rh ? raster_.Zeile(yy + 1) : hier;
    const std::int32_t* ortX = ortX_.data();
    QRgb* zeile = pixel_.data() + static_cast<std::ptrdiff_t>(oyw) * breite_;
    for (std::int32_t x = xa; x < xe; ++x) {
        const Nachbarschaft n(hier, darunter, x, rb);
        const std::int32_t ox0 = ortX[x];
        QRgb* p = zeile + ox0;
        // The corner pixel first, onto the cell's first where it has none (see Zellen).
        p[ortX[x + 1] > ox0 + w ? w : 0] = n.Schraeg();
        const QRgb unten = n.Unten();
        for (std::int32_t i = 0; i < w; ++i)
            p[i] = unten;
    }
}

// The parts of the cells (x, y), y0 <= y < y1, right of their square, where the cell has a
// column more: the link to the pixel on the right, and the corner pixel.
void Schirmbild::Rechtskanten(std::int64_t x, std::int64_t y0, std::int64_t y1)
{
    const std::int32_t rb = raster_.Breite();
    const std::int32_t rh = raster_.Hoehe();
    if (x < 0 || x >= rb)
        return;
    const auto xx = static_cast<std::int32_t>(x);
    const std::int32_t w = strich_;
    const std::int32_t oxw = ortX_[static_cast<std::size_t>(xx)] + w;
    if (ortX_[static_cast<std::size_t>(xx) + 1] <= oxw)
        return;
    const auto ya = static_cast<std::int32_t>(Begrenzt(y0, rh));
    const auto ye = static_cast<std::int32_t>(Begrenzt(y1, rh));
    if (anzahlEtiketten_ > 0) {
        Zellen(xx, xx + 1, ya, ye);
        return;
    }
    for (std::int32_t y = ya; y < ye; ++y) {
        const QRgb* hier = raster_.Zeile(y);
        const Nachbarschaft n(hier, y + 1 < rh ? raster_.Zeile(y + 1) : hier, xx, rb);
        const std::int32_t oy0 = ortY_[static_cast<std::size_t>(y)];
        QRgb* p = pixel_.data() + static_cast<std::ptrdiff_t>(oy0) * breite_ + oxw;
        p[ortY_[static_cast<std::size_t>(y) + 1] > oy0 + w ? static_cast<std::ptrdiff_t>(w) * breite_ : 0] = n.Schraeg();
        const QRgb rechts = n.Rechts();
        for (std::int32_t i = 0; i < w; ++i, p += breite_)
            *p = rechts;
    }
}

void Schirmbild::Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    raster_.Linie(x1, y1, x2, y2);
    if (sammeln_)
        return;
    if (x1 != x2 && y1 != y2) {
        // Never drawn by the program: the cells of the pixels it may have covered, and those
        // left of and above them, which reach into theirs.
        Zellen(std::int64_t{std::min(x1, x2)} - 1, std::int64_t{std::max(x1, x2)} + 1,
               std::int64_t{std::min(y1, y2)} - 1, std::int64_t{std::max(y1, y2)} + 1);
        return;
    }
    // The pixels the raster set, a to b inclusive along the line, at `quer` across it.
    const bool waagerecht = y1 == y2;
    const std::int64_t p1 = waagerecht ? x1 : y1;
    const std::int64_t p2 = waagerecht ? x2 : y2;
    const std::int64_t quer = waagerecht ? y1 : x1;
    const std::int64_t laenge = waagerecht ? raster_.Breite() : raster_.Hoehe();
    const std::int64_t querLaenge = waagerecht ? raster_.Hoehe() : raster_.Breite();
    const std::int64_t a = std::max<std::int64_t>(p1 <= p2 ? p1 : p2 + 1, 0);
    const std::int64_t b = std::min<std::int64_t>(p1 <= p2 ? p2 - 1 : p1, laenge - 1);
    if (a > b || quer < 0 || quer >= querLaenge)
        return;
    const QRgb c = raster_.Zeile(static_cast<std::int32_t>(waagerecht ? quer : a))[waagerecht ? a : quer];
    const auto q = static_cast<std::size_t>(quer);
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    if (anzahlEtiketten_ > 0) {
        // Beside labels, the cell by cell rule, which keeps their letters.
        if (waagerecht)
            Zellen(a - 1, b + 1, quer - 1, quer + 1);
        else
            Zellen(quer - 1, quer + 1, a - 1, b + 1);
        return;
    }
    if (waagerecht) {
        // The squares and the links between them in one run; then the links at both ends, the
        // parts below the line's cells, and those of the cells above it.
        Flaeche(ortX_[ia], ortX_[ib] + strich_, ortY_[q], ortY_[q] + strich_, c);
        if (MehrX(a - 1))
            Rechtskanten(a - 1, quer, quer + 1);
        if (MehrX(b))
            Rechtskanten(b, quer, quer + 1);
        if (MehrY(quer))
            Unterkanten(a - 1, b + 1, quer);
        if (MehrY(quer - 1))
            Unterkanten(a - 1, b + 1, quer - 1);
    } else {
        Flaeche(ortX_[q], ortX_[q] + strich_, ortY_[ia], ortY_[ib] + strich_, c);
        if (MehrY(a - 1))
            Unterkanten(quer, quer + 1, a - 1);
        if (MehrY(b))
            Unterkanten(quer, quer + 1, b);
        if (MehrX(quer))
            Rechtskanten(quer, a - 1, b + 1);
        if (MehrX(quer - 1))
            Rechtskanten(quer - 1, a - 1, b + 1);
    }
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
    Vergiss(QRect(l, o, r - l, u - o));
    if (sammeln_)
        return;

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
    if (sammeln_)
        return;
    Zellen(std::int64_t{x} - 1, std::int64_t{x} + 1, std::int64_t{y} - 1, std::int64_t{y} + 1);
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
    Etikett& neu = etiketten_[anzahlEtiketten_++];
    neu = {kasten, x, y, Rgb(raster_.Pinsel()), std::string(text)};
    if (sammeln_)
        return;
    ZeichneEtikett(neu);
    Zellen(kasten.left() - 1, kasten.right() + 1, kasten.top() - 1, kasten.bottom() + 1);
}

// A label drawn over, even in part, is the raster's pixels from then on: its cells are rendered
// from the raster like all others.
void Schirmbild::Vergiss(const QRect& bereich)
{
    std::size_t behalten = 0;
    std::array<QRect, std::tuple_size_v<decltype(etiketten_)>> vergessen;
    std::size_t anzahlVergessen = 0;
    for (std::size_t i = 0; i < anzahlEtiketten_; ++i) {
        if (etiketten_[i].kasten.intersects(bereich))
            vergessen[anzahlVergessen++] = etiketten_[i].kasten;
        else
            etiketten_[behalten++] = etiketten_[i];
    }
    anzahlEtiketten_ = behalten;
    if (sammeln_)
        return;
    for (std::size_t i = 0; i < anzahlVergessen; ++i)
        Zellen(vergessen[i].left() - 1, vergessen[i].right() + 1, vergessen[i].top() - 1, vergessen[i].bottom() + 1);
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
