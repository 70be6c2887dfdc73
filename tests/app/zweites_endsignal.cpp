// SPDX-License-Identifier: GPL-3.0-or-later
// Two termination signals while the event loop never runs, as where something blocks it: the
// second must end the process at once, killed by it (exit status 128 + SIGTERM in the shell).
// Were it only noted as the first, the process would go on and return 7.
#include "app/endsignale.h"

#include <QCoreApplication>

#include <signal.h>

int main(int argc, char* argv[])
{
    QCoreApplication anwendung(argc, argv);
    const Endsignale endsignale;
    raise(SIGTERM);
    raise(SIGTERM);
    return 7;
}
