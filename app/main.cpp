// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/endsignale.h"
#include "ui/irrgarten.h"
#include "ui/qt_plattform.h"
#include "app/qt_texte.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    LadeQtTexte(anwendung);
    // Ties the window to its desktop entry (the Wayland app ID, the X11 desktop file hint).
    QApplication::setDesktopFileName(QStringLiteral(QUIRLBAHN_ID));
    // The desktop's logout and Ctrl+C end the program as closing its window does.
    const Endsignale endsignale;
    QtPlattform plattform;
    TIrrgarten irrgarten(plattform);
    irrgarten.show();
    return QApplication::exec();
}
