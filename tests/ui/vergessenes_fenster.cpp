// SPDX-License-Identifier: GPL-3.0-or-later
// What a forgotten delete in the window code leaves behind: a copy of the window's grid and of
// its picture, whose pixels Qt allocated. The leak check of the test runs must report both in
// spite of its suppressions for the libraries. (A leaked widget itself is no leak to the
// checker: Qt keeps a list of every widget.)
#include "aufzeichnende_plattform.h"
#include "ui/irrgarten.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    AufzeichnendePlattform plattform;
    TIrrgarten fenster(plattform);
    fenster.show();
    fenster.BaueClick();
    QApplication::processEvents();

    [[maybe_unused]] auto* feld = new Feld(fenster.feld);
    [[maybe_unused]] auto* bild = new QImage(fenster.Bildraster()->Bild().copy());
    return 0;
}
