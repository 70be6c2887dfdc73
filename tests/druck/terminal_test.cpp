// SPDX-License-Identifier: GPL-3.0-or-later
// A queue that needs a password, printed on from a terminal: the print never asks there (it
// would wait unseen for a password, switch the terminal's echo off, and in the background of
// a shell stop the whole program). The print fails at once with the scheduler's reason, and
// the terminal is as it was. The print layer runs as "Drucken" runs it, in a process of its
// own whose controlling terminal is a pseudo-terminal of the test's, in its foreground
// process group and in a background one.
#include "planertest.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

const QString Passwortschlange = QStringLiteral("QuirlbahnPasswort");

struct Terminalfall {
    const char* wie;
    bool hintergrund;
};

void PrintTo(const Terminalfall& fall, std::ostream* aus) { *aus << fall.wie; }

class TerminalTest : public PlanerTest, public testing::WithParamInterface<Terminalfall> {};

// How a process that the test started ended.
struct Ende {
    bool beendet = false;
    bool angehalten = false;
    int status = -1;
    QByteArray terminal; // what it wrote on the terminal
    qint64 ms = 0;
};

// Starts the print on a new session whose controlling terminal is `untergeordnet`; in the
// background, a process group of its own runs it, which is not the terminal's foreground one.
Ende LaufeAmTerminal(int haupt, int untergeordnet, bool hintergrund, const QByteArray& ausgang)
{
    // Everything the child needs is made before the fork: a threaded process may only call
    // async-signal-safe functions after it.
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e) {
        const std::string_view eintrag(*e);
        if (!eintrag.starts_with("CUPS_SERVER=") && !eintrag.starts_with("PRINTER=") && !eintrag.starts_with("LPDEST=")
            && !eintrag.starts_with("QT_QPA_PLATFORM="))
            umgebung.emplace_back(eintrag);
    }
    umgebung.push_back("PRINTER=" + Passwortschlange.toStdString());
    umgebung.push_back("QT_QPA_PLATFORM=offscreen");
    // On the loopback port, where the scheduler asks even root for a password.
    umgebung.push_back("CUPS_SERVER=" + qEnvironmentVariable("QUIRLBAHN_CUPS_TCP").toStdString());
    std::vector<char*> zeiger;
    for (std::string& eintrag : umgebung)
        zeiger.push_back(eintrag.data());
    zeiger.push_back(nullptr);
    std::string programm = QUIRLBAHN_DRUCK_AM_TERMINAL;
    std::string datei = ausgang.toStdString();
    char* argumente[] = {programm.data(), datei.data(), nullptr};

    // The print with the terminal as its standard input and outputs.
    const auto drucke = [&] {
        dup2(untergeordnet, 0);
        dup2(untergeordnet, 1);
        dup2(untergeordnet, 2);
        close(haupt);
        execve(argumente[0], argumente, zeiger.data());
        _exit(127);
    };
    QElapsedTimer uhr;
    uhr.start();
    const pid_t kind = fork();
    if (kind == 0) {
        setsid();
        ioctl(untergeordnet, TIOCSCTTY, 0);
        if (hintergrund) {
            const pid_t enkel = fork();
            if (enkel == 0) {
                setpgid(0, 0);
                drucke();
            }
            // The session leader stays in the foreground and tells how its background job
            // ended: 98 for one that was stopped.
            int status = 0;
            if (waitpid(enkel, &status, WUNTRACED) != enkel)
                _exit(97);
            if (WIFSTOPPED(status)) {
                kill(enkel, SIGKILL);
                _exit(98);
            }
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 96);
        }
        drucke();
    }
    Ende ende;
    if (kind < 0)
        return ende;
    // The terminal is read meanwhile, so that nothing written to it blocks.
    fcntl(haupt, F_SETFL, fcntl(haupt, F_GETFL) | O_NONBLOCK);
    while (uhr.elapsed() < 60000) {
        char puffer[1024];
        for (ssize_t n; (n = read(haupt, puffer, sizeof puffer)) > 0;)
            ende.terminal.append(puffer, n);
        int status = 0;
        const pid_t fertig = waitpid(kind, &status, WNOHANG | WUNTRACED);
        if (fertig == kind && WIFSTOPPED(status)) {
            ende.angehalten = true;
            kill(kind, SIGKILL);
            waitpid(kind, &status, 0);
            break;
        }
        if (fertig == kind) {
            ende.beendet = true;
            ende.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ende.ms = uhr.elapsed();
    if (!ende.beendet && !ende.angehalten) {
        kill(kind, SIGKILL);
        waitpid(kind, nullptr, 0);
    }
    return ende;
}

bool GleicheEinstellungen(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag;
}

} // namespace

TEST_P(TerminalTest, AQueueThatNeedsAPasswordFailsAtOnceWithTheSchedulersReasonAndTheTerminalIsLeftAlone)
{
    if (qEnvironmentVariableIsEmpty("QUIRLBAHN_CUPS_TCP"))
        GTEST_FAIL() << "the test runner's scheduler has no loopback port (scripts/print-queue.sh)";
    int haupt = -1;
    int untergeordnet = -1;
    ASSERT_EQ(openpty(&haupt, &untergeordnet, nullptr, nullptr, nullptr), 0);
    termios vorher{};
    ASSERT_EQ(tcgetattr(untergeordnet, &vorher), 0);
    ASSERT_TRUE(vorher.c_lflag & ECHO) << "a terminal echoes what is typed";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString ausgang = ordner.filePath(QStringLiteral("ausgang"));

    const Ende ende = LaufeAmTerminal(haupt, untergeordnet, GetParam().hintergrund, QFile::encodeName(ausgang));
    termios nachher{};
    ASSERT_EQ(tcgetattr(untergeordnet, &nachher), 0);
    close(haupt);
    close(untergeordnet);

    EXPECT_FALSE(ende.angehalten) << "the print stopped at the terminal";
    ASSERT_TRUE(ende.beendet) << "the print did not end within a minute";
    EXPECT_EQ(ende.status, 0);
    EXPECT_TRUE(GleicheEinstellungen(vorher, nachher)) << "the terminal's settings changed";
    EXPECT_FALSE(ende.terminal.contains("asswor")) << "asked on the terminal: " << ende.terminal.toStdString();
    // At once, long before the time limit of an exchange that goes unanswered.
    EXPECT_LT(ende.ms, 10000);
    std::printf("The print ended %lld ms after its start.\n", static_cast<long long>(ende.ms));
    QFile datei(ausgang);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(datei.readAll());
    std::printf("The box: %s\n", text.toUtf8().constData());
    // libcups's reason for a request that needed a password it was not given.
    const QString kopf = QStringLiteral("Systemfehler.  Code: %1.\n").arg(static_cast<int>(IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED));
    EXPECT_TRUE(text.startsWith(kopf)) << text.toStdString();
    EXPECT_NE(text, Wegfehler(ETIMEDOUT)) << "a time-out is not the cause";
    KeinNeuesPdf();
}

const Terminalfall Terminalfaelle[] = {
    {"in the terminal's foreground", false},
    {"in a background process group", true},
};

INSTANTIATE_TEST_SUITE_P(Terminal, TerminalTest, testing::ValuesIn(Terminalfaelle),
                         [](const testing::TestParamInfo<Terminalfall>& info) {
                             return std::string(info.param.hintergrund ? "Hintergrund" : "Vordergrund");
                         });
