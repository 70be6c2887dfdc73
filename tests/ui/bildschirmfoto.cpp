// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the window with a solved maze, for the README: the real window, driven
// by the same clicks a user makes. Usage: quirlbahn_bildschirmfoto FILE.png
#include "aufzeichnende_plattform.h"

#include "ui/irrgarten.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest/QTest>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    AufzeichnendePlattform plattform;
    TIrrgarten fenster(plattform);
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        return 1;
    QTest::mouseClick(fenster.Baue, Qt::LeftButton);
    if (fenster.Wegsuche->isEnabled())
        QTest::mouseClick(fenster.Wegsuche, Qt::LeftButton);
    QApplication::processEvents();
    if (!plattform.fehler.isEmpty() || !fenster.grab().save(QString::fromLocal8Bit(argv[1])))
        return 1;
    return 0;
}
