// SPDX-License-Identifier: GPL-3.0-or-later
// The beep. Where Qt's platform has a bell (xcb), the window system's bell, so that the
// desktop's bell settings apply: a sound, a flash or nothing. Where it has none (Qt's Wayland
// platform, and the others Qt offers on Linux), the desktop's bell sound through the sound
// server.
#pragma once

#include <QString>

#include <memory>

class Glockenklang;

class Glocke {
public:
    Glocke();
    ~Glocke();
    Q_DISABLE_COPY(Glocke)

    void Laeute();

    // Whether the Qt platform of that name rings a bell of its own.
    static bool HatEigeneGlocke(const QString& plattform);

private:
    std::unique_ptr<Glockenklang> klang; // from the first ring where the platform has no bell
};
