// SPDX-License-Identifier: GPL-3.0-or-later
// The bell sound by itself, under scripts/with-sound-server.sh (the test's command), so that
// the X11 runs check its way through libcanberra as well, with LeakSanitizer.
#include "mitschnitt.h"

#include "ui/glockenklang.h"
#include "support/geladen.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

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

// The first test of the program, so that no bell has sounded in it before: libcanberra is
// loaded at the first sound, not at the start or when the bell is made.
TEST(Glockenklang, PlaysTheBellOnTheSoundServer)
{
    const QString quelle = qEnvironmentVariable("QUIRLBAHN_KLANGQUELLE");
    ASSERT_FALSE(quelle.isEmpty()) << "run under scripts/with-sound-server.sh";
    Mitschnitt mitschnitt(quelle);
    ASSERT_TRUE(mitschnitt.Still(0.2)) << "the sink plays something already";
    StderrMitschrift mitschrift;
    EXPECT_FALSE(IstGeladen("libcanberra.so.0")) << "libcanberra is loaded before any bell";
    {
        Glockenklang klang;
        EXPECT_FALSE(IstGeladen("libcanberra.so.0")) << "libcanberra is loaded before the first sound";
        klang.Spiele();
        EXPECT_TRUE(mitschnitt.Klingt(5.0)) << "no sound on the sink";
        EXPECT_TRUE(IstGeladen("libcanberra.so.0"));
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

TEST(Glockenklang, TheEndWaitsNoLongerThanAMomentForAHungSoundServer)
{
    // A sound server that takes the connection into its backlog and never answers.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QByteArray pfad = ordner.filePath("native").toLocal8Bit();
    const int lauscher = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::strncpy(adresse.sun_path, pfad.constData(), sizeof adresse.sun_path - 1);
    ASSERT_EQ(bind(lauscher, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ASSERT_EQ(listen(lauscher, 16), 0);
    const Klangserver haengt("unix:" + pfad);
    StderrMitschrift mitschrift;
    QElapsedTimer uhr;
    bool erreicht = false;
    {
        Glockenklang klang;
        klang.Spiele();
        // Once the bell's thread waits for the server, the program ends.
        pollfd wartet{lauscher, POLLIN, 0};
        erreicht = poll(&wartet, 1, 10000) == 1;
        uhr.start();
    }
    const qint64 dauer = uhr.elapsed();
    EXPECT_TRUE(erreicht) << "the bell never reached the sound server";
    EXPECT_LT(dauer, 1000) << "the end waited " << dauer << " ms for the sound server";
    std::printf("The end waited %lld ms for the hung sound server.\n", static_cast<long long>(dauer));
    EXPECT_EQ(mitschrift.Ende().toStdString(), "");
    // The connection is refused now, and the thread left behind ends.
    close(lauscher);
}
