// SPDX-License-Identifier: GPL-3.0-or-later
// The maze picture as pixels: 684 x 516 RGB32 pixels that implement Leinwand, shown and
// printed through a QImage view of them.
#pragma once

#include "leinwand.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <vector>

class Raster final : public Leinwand {
public:
    static constexpr std::int32_t StandardBreite = 684;
    static constexpr std::int32_t StandardHoehe = 516;

    explicit Raster(std::int32_t breite = StandardBreite, std::int32_t hoehe = StandardHoehe);

    // A read-only view of the live pixels, valid while the raster lives: it shows every later
    // change. copy() it to keep a picture as it is now.
    QImage Bild() const;
    Farbe Pixel(std::int32_t x, std::int32_t y) const;
    // Row y of the pixels, 0 <= y < Hoehe(), unchecked: for those who render the picture anew.
    const QRgb* Zeile(std::int32_t y) const { return &pixel_[Index(0, y)]; }
    // The box that SchreibeText fills behind a text: its advance, one label line high.
    static QRect Textkasten(std::int32_t x, std::int32_t y, std::string_view text);

    std::int32_t Breite() const override { return breite_; }
    std::int32_t Hoehe() const override { return hoehe_; }
    void StiftFarbe(Farbe farbe) override { stift_ = farbe; }
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void Linien(std::span<const Linienstrecke> strecken) override;
    void Waende(const Wandreihe& reihe) override;
    void PinselFarbe(Farbe farbe) override { pinsel_ = farbe; }
    Farbe Pinsel() const { return pinsel_; }
    void FuelleRechteck(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                        std::int32_t unten) override;
    void SetzePixel(std::int32_t x, std::int32_t y, Farbe farbe) override;
    void SchreibeText(std::int32_t x, std::int32_t y, std::string_view text) override;

private:
    void Strich(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, QRgb farbe);
    void Waagerecht(std::int64_t y, std::int64_t von, std::int64_t bis, QRgb farbe);
    void Schraeg(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, QRgb farbe);
    std::size_t Index(std::int64_t x, std::int64_t y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_) + static_cast<std::size_t>(x);
    }
    QRgb& An(std::int64_t x, std::int64_t y) { return pixel_[Index(x, y)]; }

    // The lines are written straight into this buffer; Qt only sees it through views.
    std::int32_t breite_;
    std::int32_t hoehe_;
    std::vector<QRgb> pixel_;
    Farbe stift_ = Farben::Schwarz;
    Farbe pinsel_ = Farben::Weiss;
};
