// SPDX-License-Identifier: GPL-3.0-or-later
// The side effects of the window that tests must observe: the beep, the message boxes,
// the pointer shape, the printer. The window and its fields reach them only through this
// interface.
#pragma once

#include "druck/laufender_druck.h"

class QImage;
class QRect;
class QString;
class QWidget;

class Plattform {
public:
    virtual ~Plattform() = default;

    virtual void Piep() = 0;
    // The modal information box with the caption "Information" and one button "OK".
    virtual void Information(QWidget* fenster, const QString& text) = 0;
    // The error box that reports a failed command.
    virtual void Fehler(QWidget* fenster, const QString& text) = 0;
    // The busy pointer for every window of the program, and back: as Qt's override cursor,
    // each ZeigerNormal takes back one ZeigerBeschaeftigt.
    virtual void ZeigerBeschaeftigt() = 0;
    virtual void ZeigerNormal() = 0;
    // Starts printing the picture on one page of the default printer, into `ziel`: tenths of a
    // millimetre from the top-left corner of the printable area, y downwards. The picture is
    // taken at once. Returns the print under way, whose signals tell its outcome and, later,
    // what became of its job (drucke_auf_standarddrucker.h); or nothing where the page was
    // dealt with at once. Raises a Laufzeitfehler with the platform's text where it cannot
    // start.
    virtual LaufenderDruck Drucke(const QImage& bild, const QRect& ziel) = 0;
};
