// SPDX-License-Identifier: GPL-3.0-or-later
// The bell sound by itself, under scripts/with-sound-server.sh (the test's command), so that
// the X11 runs check its way through libcanberra as well, with LeakSanitizer.
#include "mitschnitt.h"

#include "ui/glockenklang.h"

#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Sends stderr to a file for as long as it lives.
class StderrMitschrift {
public:
    StderrMitschrift()
    {
        if (!datei.open()) {
            ADD_FAILURE() << "no file for stderr: " << datei.errorString().toStdString();
            return;
        }
        alt = dup(STDERR_FILENO);
        dup2(datei.handle(), STDERR_FILENO);
    }
    ~StderrMitschrift() { Ende(); }
    // Back to the old stderr; what was written meanwhile.
    QByteArray Ende()
    {
        if (alt >= 0) {
            dup2(alt, STDERR_FILENO);
            close(alt);
            alt = -1;
        }
        datei.seek(0);
        return datei.readAll();
    }

private:
    QTemporaryFile datei;
    int alt = -1;
};

// Points libpulse elsewhere for as long as it lives.
class Klangserver {
public:
    explicit Klangserver(const QByteArray& adresse)
        : vorher(qgetenv("PULSE_SERVER")), gesetzt(qEnvironmentVariableIsSet("PULSE_SERVER"))
    {
        qputenv("PULSE_SERVER", adresse);
    }
    ~Klangserver()
    {
        if (gesetzt)
            qputenv("PULSE_SERVER", vorher);
        else
            qunsetenv("PULSE_SERVER");
    }
    Klangserver(const Klangserver&) = delete;
    Klangserver& operator=(const Klangserver&) = delete;

private:
    QByteArray vorher;
    bool gesetzt;
};

} // namespace

TEST(Glockenklang, PlaysTheBellOnTheSoundServer)
{
    const QString quelle = qEnvironmentVariable("QUIRLBAHN_KLANGQUELLE");
    ASSERT_FALSE(quelle.isEmpty()) << "run under scripts/with-sound-server.sh";
    Mitschnitt mitschnitt(quelle);
    ASSERT_TRUE(mitschnitt.Still(0.2)) << "the sink plays something already";
    StderrMitschrift mitschrift;
    {
        Glockenklang klang;
        klang.Spiele();
        EXPECT_TRUE(mitschnitt.Klingt(5.0)) << "no sound on the sink";
    }
    EXPECT_EQ(mitschrift.Ende().toStdString(), "");
}

TEST(Glockenklang, IsSilentAndSaysNothingWithoutASoundServer)
{
    // An address where nothing listens: libpulse neither finds a server nor starts one.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const Klangserver nirgends("unix:" + ordner.filePath("native").toLocal8Bit());
    StderrMitschrift mitschrift;
    {
        Glockenklang klang;
        for (int i = 0; i < 3; ++i)
            klang.Spiele();
    } // the destructor waits until the requests were handed over, or failed
    EXPECT_EQ(mitschrift.Ende().toStdString(), "");
}
