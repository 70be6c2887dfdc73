// SPDX-License-Identifier: GPL-3.0-or-later
// The side effects of the window that tests must observe: the beep, the message boxes,
// the pointer shape, the printer. The window and its fields reach them only through this
// interface.
#pragma once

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
    // The busy pointer for every window of the program, and back.
    virtual void ZeigerBeschaeftigt() = 0;
    virtual void ZeigerNormal() = 0;
    // Prints the picture on one page of the default printer, into `ziel`: tenths of a
    // millimetre from the top-left corner of the printable area, y downwards. The picture is
    // taken at once; while the page is handed over, the application's pending events are
    // handled, so another command can run meanwhile (the caller refuses a second print).
    // Raises a Laufzeitfehler with the platform's text when it cannot.
    virtual void Drucke(const QImage& bild, const QRect& ziel) = 0;
};
