// SPDX-License-Identifier: GPL-3.0-or-later
// The real side effects: the desktop's bell, Qt's message boxes, the application's pointer,
// the default printer.
#pragma once

#include "glocke.h"
#include "plattform.h"

class QtPlattform final : public Plattform {
public:
    void Piep() override;
    void Information(QWidget* fenster, const QString& text) override;
    void Fehler(QWidget* fenster, const QString& text) override;
    void ZeigerBeschaeftigt() override;
    void ZeigerNormal() override;
    LaufenderDruck Drucke(const QImage& bild, const QRect& ziel) override;

private:
    Glocke glocke;
};
