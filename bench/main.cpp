// SPDX-License-Identifier: GPL-3.0-or-later
#include "verhaeltnis.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which chooses its platform then; a given
    // value wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    return LaufeMitVerhaeltnissen(argc, argv);
}
