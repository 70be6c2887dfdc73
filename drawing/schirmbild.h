// SPDX-License-Identifier: GPL-3.0-or-later
// The maze picture as a screen that scales by a fraction shows it: every drawing call goes to
// the raster, which stays the picture, and is recorded, the area it changed and the labels it
// wrote; Rendere() then renders the device pixels of what changed from the raster, every line
// the same number of device pixels wide.
#pragma once

#include "leinwand.h"
#include "raster.h"

#include <QImage>
#include <QRect>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Each picture pixel owns the device pixels from its scaled position up to the next pixel's:
// one or two of them at 150 %. Of that cell it paints a square of the line width (the scale
// factor rounded down, at least 1), and the rest only where the neighbour on that side has
// its colour, so lines stay joined and one width; everything else in the cell is white. The
// labels are written anew in the program's face at the scaled size.
class Schirmbild final : public Leinwand {
public:
    // Without device pixels until SetzeFaktor.
    explicit Schirmbild(Raster& raster);
    Q_DISABLE_COPY(Schirmbild)

    double Faktor() const { return faktor_; }
    std::int32_t Strichbreite() const { return strich_; }
    // Whether there are device pixels: after SetzeFaktor, until Ruhe.
    bool Rendert() const { return !pixel_.empty(); }
    // A read-only view of the device pixels, valid while this lives and renders.
    QImage Bild() const;
    // Device pixels at this factor (below 1 counts as 1), the whole picture to be rendered.
    void SetzeFaktor(double faktor);
    // No device pixels, where the screen shows the raster itself (at whole factors, each
    // pixel a block). The calls and the labels are still recorded, so that a later SetzeFaktor
    // renders the labels at their scaled size again.
    void Ruhe();
    // Renders the cells of everything that changed since the last call, and returns that area
    // in picture pixels (empty if nothing changed), for the screen to repaint.
    QRect Rendere();

    std::int32_t Breite() const override { return raster_.Breite(); }
    std::int32_t Hoehe() const override { return raster_.Hoehe(); }
    void StiftFarbe(Farbe farbe) override { raster_.StiftFarbe(farbe); }
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void Linien(std::span<const Linienstrecke> strecken) override;
    void Waende(const Wandreihe& reihe) override;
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

    // The pixels x0..x1-1, y0..y1-1 changed on the raster; clipped only when rendered, since
    // this runs for every line of a maze.
    void Geaendert(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
    {
        links_ = std::min(links_, x0);
        oben_ = std::min(oben_, y0);
        rechts_ = std::max(rechts_, x1);
        unten_ = std::max(unten_, y1);
    }
    void GeaendertUm(const Linienstrecke& strecke);
    // The labels within the area are the raster's pixels from now on.
    void Vergiss(const QRect& bereich);
    // Renders the cells of the pixels in the area from the raster.
    void Zellen(const QRect& bereich);
    template <bool Schmal> void Zellen(const QRect& bereich, std::bool_constant<Schmal>);
    // The label in its box, and over it the cells of the box that are neither its ink nor its
    // ground: what was drawn across it later.
    void ZeichneEtikett(const Etikett& etikett);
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
    // What changed since the last rendering, in picture pixels, unclipped: x from links up to
    // rechts and y from oben up to unten, both ends excluded; nothing at first.
    static constexpr std::int64_t Nichts = std::int64_t{1} << 40;
    std::int64_t links_ = Nichts;
    std::int64_t oben_ = Nichts;
    std::int64_t rechts_ = -Nichts;
    std::int64_t unten_ = -Nichts;
    // The labels on the picture, the oldest first; "S" and "Z" are all the program writes.
    std::array<Etikett, 8> etiketten_;
    std::size_t anzahlEtiketten_ = 0;
};
