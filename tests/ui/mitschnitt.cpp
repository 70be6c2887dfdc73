// SPDX-License-Identifier: GPL-3.0-or-later
#include "mitschnitt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// scripts/with-sound-server.sh's null sink: 16-bit stereo at 44.1 kHz.
constexpr int Rate = 44100;
constexpr int BytesJeSekunde = Rate * 2 * 2;
constexpr int Stueck = BytesJeSekunde / 50;

} // namespace

Mitschnitt::Mitschnitt(const QString& quelle)
{
    // Pieces of 20 ms, so the sound arrives as it plays. (An idle null sink still takes up to
    // two seconds to start its monitor's first piece.)
    parec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    parec.start(QStringLiteral("parec"), {QStringLiteral("--device=") + quelle, QStringLiteral("--raw"),
                                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                                          QStringLiteral("--channels=2"), QStringLiteral("--latency=%1").arg(Stueck),
                                          QStringLiteral("--process-time=%1").arg(Stueck)});
    if (!parec.waitForStarted())
        ADD_FAILURE() << "parec did not start: " << parec.errorString().toStdString();
}

Mitschnitt::~Mitschnitt()
{
    parec.kill();
    parec.waitForFinished();
}

bool Mitschnitt::Still(double sekunden) { return !Lausche(sekunden, false); }

bool Mitschnitt::Klingt(double sekunden) { return Lausche(sekunden, true); }

bool Mitschnitt::Lausche(double sekunden, bool bisKlang)
{
    qint64 rest = static_cast<qint64>(sekunden * BytesJeSekunde) & ~qint64{1};
    bool klang = false;
    while (rest > 0 && !(klang && bisKlang)) {
        // Ten seconds without a byte: parec or the server is stuck, not silent (silence
        // arrives as zeros).
        if (parec.bytesAvailable() < 2 && !parec.waitForReadyRead(10000)) {
            ADD_FAILURE() << "no sound from parec: " << parec.errorString().toStdString();
            return klang;
        }
        const QByteArray daten = parec.read(std::min(rest, parec.bytesAvailable() & ~qint64{1}));
        for (qsizetype i = 0; i + 1 < daten.size(); i += 2) {
            std::int16_t probe = 0;
            std::memcpy(&probe, daten.constData() + i, sizeof probe);
            klang = klang || probe != 0;
        }
        rest -= daten.size();
    }
    return klang;
}
