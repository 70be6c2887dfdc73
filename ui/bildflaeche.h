// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the maze picture, whose pixels it owns. The commands draw through Zeichenflaeche()
// and then ask for one
// Aktualisiere(): at whole scale factors each pixel of the raster becomes a block of device
// pixels; where the screen scales by a fraction, what changed is rendered at the screen's
// resolution, and that is shown. Until the first picture, the window's green shows through.
#pragma once

#include "drawing/raster.h"
#include "drawing/schirmbild.h"

#include <QPointer>
#include <QWidget>

class QWindow;

class Bildflaeche final : public QWidget {
    Q_OBJECT

public:
    explicit Bildflaeche(QWidget* parent = nullptr);

    // What the commands draw on: the raster, whose changes the screen's rendering records.
    Leinwand& Zeichenflaeche() { return schirm_; }
    // The picture's pixels, as the commands drew them.
    const Raster& Bildpunkte() const { return raster_; }
    // Brings what the commands drew to the screen.
    void Aktualisiere();
    // The rendering at the screen's resolution, while the screen scales by a fraction.
    const Schirmbild* Schirmdarstellung() const { return schirm_.Rendert() ? &schirm_ : nullptr; }

signals:
    // The screen's scale as the picture first meets it, and each new one: the window sizes
    // itself by it.
    void Massstab(double faktor);

protected:
    bool event(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    bool Abgleichen();
    void FolgeMassstab();

    // Before the rendering, which draws on it and goes first.
    Raster raster_;
    Schirmbild schirm_;
    // The window whose change of screen the picture follows.
    QPointer<QWindow> fenster_;
    bool gezeigt_ = false;
    double faktor_ = 0;
};
