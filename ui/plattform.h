// The side effects of the window that tests must observe: the beep, the message boxes,
// the pointer shape. The window and its fields reach them only through this interface.
#pragma once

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
};
