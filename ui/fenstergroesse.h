// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size on a scaled screen, and keeping it there: the layout's client area, made
// a whole number of device pixels at the screen's scale, held against a compositor that
// configures another, and the window's first place on the screen.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

class QWidget;

class Fenstergroesse final : public QObject {
    Q_OBJECT

public:
    // Sizes the window for its screen's scale and places it there; from then on watches its
    // size.
    explicit Fenstergroesse(QWidget& fenster);

    // The window's client area as laid out, from which the printed page takes its size too.
    static constexpr QSize Grundgroesse{855, 551};
    // The client area on a screen of that scale: the layout's, where it is a whole number of
    // device pixels, else a few pixels more in the window's green, up to the next size that
    // is (856 x 552 at 125, 150 and 175 %), so that no compositor has to resample the window.
    static QSize Fuer(double faktor);
    // Where a window of that size first stands in a screen's available area: in its middle,
    // and where it does not fit, as far left and up as it must so that its top-left corner,
    // with the title bar to move it by, is inside.
    static QPoint Platz(const QRect& verfuegbar, const QSize& groesse);

    // The screen's scale changed: the window takes its size for it once the compositor is quiet.
    void NeuerMassstab();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Halte();

    QWidget& fenster_;
    // Runs out once the compositor has sized the window for a while no more; how often the
    // window then went back to its size at the present scale.
    QTimer ruhe_;
    int zurueck_ = 0;
};
