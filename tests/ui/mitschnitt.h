// SPDX-License-Identifier: GPL-3.0-or-later
// Records what a sound server plays: parec on a source (a null sink's monitor), read as it
// comes, in the sink's own format, so silence stays exact zeros. The sound's length, not the
// clock, measures how long it listens.
#pragma once

#include <QProcess>
#include <QString>

class Mitschnitt {
public:
    explicit Mitschnitt(const QString& quelle);
    ~Mitschnitt();
    Mitschnitt(const Mitschnitt&) = delete;
    Mitschnitt& operator=(const Mitschnitt&) = delete;

    // Listens to the next `sekunden` of sound: true when all of it was silence.
    bool Still(double sekunden);
    // Listens until a sample is not silence, at most `sekunden` of sound: true when one came.
    bool Klingt(double sekunden);

private:
    // Reads at most `sekunden` of sound, up to the first non-silent sample when `bisKlang`;
    // whether it heard one.
    bool Lausche(double sekunden, bool bisKlang);

    QProcess parec;
};
