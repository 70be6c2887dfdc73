// SPDX-License-Identifier: GPL-3.0-or-later
#include "glocke.h"

#include "glockenklang.h"

#include <QApplication>
#include <QGuiApplication>

Glocke::Glocke() = default;

Glocke::~Glocke() = default;

bool Glocke::HatEigeneGlocke(const QString& plattform)
{
    // Of the platforms Qt has on Linux, only xcb overrides QPlatformIntegration::beep; the
    // others' beep does nothing.
    return plattform == QLatin1String("xcb");
}

void Glocke::Laeute()
{
    if (HatEigeneGlocke(QGuiApplication::platformName())) {
        QApplication::beep();
        return;
    }
    if (!klang)
        klang = std::make_unique<Glockenklang>();
    klang->Spiele();
}
