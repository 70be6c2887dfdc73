// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the maze picture pixel for pixel. Until there is a picture, the window's green
// shows through.
#pragma once

#include <QWidget>

class Raster;

class Bildflaeche final : public QWidget {
    Q_OBJECT

public:
    explicit Bildflaeche(QWidget* parent = nullptr);

    void Zeige(const Raster* raster);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    const Raster* raster_ = nullptr;
};
