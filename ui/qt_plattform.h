// SPDX-License-Identifier: GPL-3.0-or-later
// The real side effects: the system beep, Qt's message boxes, the application's pointer,
// the default printer.
#pragma once

#include "plattform.h"

class QtPlattform final : public Plattform {
public:
    void Piep() override;
    void Information(QWidget* fenster, const QString& text) override;
    void Fehler(QWidget* fenster, const QString& text) override;
    void ZeigerBeschaeftigt() override;
    void ZeigerNormal() override;
    void Drucke(const QImage& bild, const QRect& ziel) override;
};
