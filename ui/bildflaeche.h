// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the maze picture. At whole scale factors each pixel of the raster becomes a block of
// device pixels; where the screen scales by a fraction, the commands draw through a rendering
// at the screen's resolution as well, and that is shown. Until there is a picture, the
// window's green shows through.
#pragma once

#include "drawing/schirmbild.h"

#include <QWidget>

#include <optional>

class Leinwand;
class Raster;

class Bildflaeche final : public QWidget {
    Q_OBJECT

public:
    explicit Bildflaeche(QWidget* parent = nullptr);

    void Zeige(Raster* raster);
    // What the commands draw on: the raster, through the screen's rendering where there is
    // one. Brings that rendering to the screen's present scale first.
    Leinwand& Zeichenflaeche();
    // The same for a command that draws the whole picture anew: the screen's rendering
    // follows in one pass, at Aktualisiere.
    Leinwand& NeueZeichenflaeche();
    // Brings what the commands drew to the screen.
    void Aktualisiere();
    // The rendering at the screen's resolution, while the screen scales by a fraction.
    const Schirmbild* Schirmdarstellung() const { return schirm_ ? &*schirm_ : nullptr; }

protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void Abgleichen();

    Raster* raster_ = nullptr;
    std::optional<Schirmbild> schirm_;
};
