// SPDX-License-Identifier: GPL-3.0-or-later
#include "endsignale.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int Signale[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe from the handler to the window's thread: a handler may only write to it.
int rohr[2] = {-1, -1};
// A signal came already: the window's thread was asked to end the program.
volatile sig_atomic_t gemeldet = 0;

extern "C" void Melde(int signal)
{
    // The second one ends the program at once, as the signal's default does, whatever holds
    // up the window's thread: it may never get to the first.
    if (gemeldet) {
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        sigaction(signal, &standard, nullptr);
        raise(signal);
        return;
    }
    gemeldet = 1;
    const int fehler = errno;
    const char zeichen = 0;
    [[maybe_unused]] const ssize_t n = write(rohr[1], &zeichen, 1);
    errno = fehler;
}

} // namespace

Endsignale::Endsignale(QObject* eltern) : QObject(eltern)
{
    if (pipe2(rohr, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    gemeldet = 0;
    melder_ = new QSocketNotifier(rohr[0], QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, [] {
        char zeichen[16];
        while (read(rohr[0], zeichen, sizeof zeichen) > 0) {
        }
        // As the last window's close does, but without asking any window: a box open
        // meanwhile cannot hold the end up. The application's end gives a print under way up,
        // as it does after the close.
        QCoreApplication::exit(0);
    });
    struct sigaction handlung {};
    handlung.sa_handler = Melde;
    sigemptyset(&handlung.sa_mask);
    handlung.sa_flags = SA_RESTART;
    for (const int signal : Signale)
        sigaction(signal, &handlung, nullptr);
    // The program never uses the terminal it was started from; started in the background of a
    // shell, a library's access to it (a warning on stderr under `stty tostop`) would stop the
    // whole program instead of failing.
    ::signal(SIGTTOU, SIG_IGN);
    ::signal(SIGTTIN, SIG_IGN);
}

Endsignale::~Endsignale()
{
    if (!melder_)
        return;
    for (const int signal : Signale)
        ::signal(signal, SIG_DFL);
    ::signal(SIGTTOU, SIG_DFL);
    ::signal(SIGTTIN, SIG_DFL);
    delete melder_;
    close(rohr[0]);
    close(rohr[1]);
    rohr[0] = rohr[1] = -1;
}
