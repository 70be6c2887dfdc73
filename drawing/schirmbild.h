// SPDX-License-Identifier: GPL-3.0-or-later
// The maze picture as a screen that scales by a fraction shows it: every drawing call goes to
// the raster, which stays the picture, and is rendered at the screen's own resolution as well,
// every line the same number of device pixels wide.
#pragma once

#include "leinwand.h"
#include "raster.h"

#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// Each picture pixel owns the device pixels from its scaled position up to the next pixel's:
// one or two of them at 150 %. Of that cell it paints a square of the line width (the scale
// factor rounded down, at least 1), and the rest only where the neighbour on that side has
// its colour, so lines stay joined and one width; everything else in the cell is white. The
// labels are written anew in the program's face at the scaled size.
class Schirmbild final : public Leinwand {
public:
    // A factor below 1 counts as 1.
    Schirmbild(Raster& raster, double faktor);

    double Faktor() const { return faktor_; }
    std::int32_t Strichbreite() const { return strich_; }
    // A read-only view of the device pixels, valid while this lives.
    QImage Bild() const;
    // Renders the raster anew at another factor, for a screen of another scale.
    void SetzeFaktor(double faktor);
    // From here on the drawing calls reach the raster alone, until Uebertrage renders the
    // whole picture from it at once: for a command that draws the whole picture anew, which
    // renders quicker in one pass than call by call.
    void Sammle() { sammeln_ = true; }
    // Renders the whole picture from the raster, where Sammle held the rendering back.
    void Uebertrage();
    bool Sammelt() const { return sammeln_; }

    std::int32_t Breite() const override { return raster_.Breite(); }
    std::int32_t Hoehe() const override { return raster_.Hoehe(); }
    void StiftFarbe(Farbe farbe) override { raster_.StiftFarbe(farbe); }
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void PinselFarbe(Farbe farbe) override { raster_.PinselFarbe(farbe); }
    void FuelleRechteck(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                        std::int32_t unten) override;
    void SetzePixel(std::int32_t x, std::int32_t y, Farbe farbe) override;
    void SchreibeText(std::int32_t x, std::int32_t y, std::string_view text) override;

private:
    // A label on the picture: its box (within the picture), where it was written, its text.
    struct Etikett {
        QRect kasten;
        std::int32_t x = 0;
        std::int32_t y = 0;
        QRgb grund = 0;
        std::string text;
    };

    // Renders the cells of the pixels x0..x1-1, y0..y1-1 (clipped) from the raster.
    void Zellen(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1);
    // Whether the cells of column x (row y) are a device pixel wider (higher) than the line.
    bool MehrX(std::int64_t x) const
    {
        return x >= 0 && x + 1 < static_cast<std::int64_t>(ortX_.size())
               && ortX_[static_cast<std::size_t>(x) + 1] > ortX_[static_cast<std::size_t>(x)] + strich_;
    }
    bool MehrY(std::int64_t y) const
    {
        return y >= 0 && y + 1 < static_cast<std::int64_t>(ortY_.size())
               && ortY_[static_cast<std::size_t>(y) + 1] > ortY_[static_cast<std::size_t>(y)] + strich_;
    }
    void Unterkanten(std::int64_t x0, std::int64_t x1, std::int64_t y);
    void Rechtskanten(std::int64_t x, std::int64_t y0, std::int64_t y1);
    // Whether a cell belongs to a label's own rendering: its box, in ink or in its ground.
    bool ZuEtikett(std::int32_t x, std::int32_t y, QRgb farbe) const;
    void ZeichneEtikett(const Etikett& etikett);
    void Vergiss(const QRect& bereich);
    void RendereAlles();
    void Flaeche(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1, QRgb farbe);
    std::int64_t Ort(std::int64_t logisch) const;

    Raster& raster_;
    double faktor_ = 1;
    std::int32_t strich_ = 1;
    // Device position of each pixel edge, 0 to the picture's width or height.
    std::vector<std::int32_t> ortX_;
    std::vector<std::int32_t> ortY_;
    std::int32_t breite_ = 0;
    std::int32_t hoehe_ = 0;
    std::vector<QRgb> pixel_;
    // The labels on the picture, the oldest first; "S" and "Z" are all the program writes.
    std::array<Etikett, 8> etiketten_;
    std::size_t anzahlEtiketten_ = 0;
    bool sammeln_ = false;
};
