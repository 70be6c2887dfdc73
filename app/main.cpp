// SPDX-License-Identifier: GPL-3.0-or-later
#include "endsignale.h"

#include "druck/beende_alle_drucke.h"
#include "ui/irrgarten.h"
#include "ui/qt_plattform.h"
#include "app/qt_texte.h"

#include <QApplication>

namespace {

// How long the program's end waits for a job begun to be cleared up: it ends within a second,
// with room for the sanitizers' own work at the exit in the test build.
constexpr std::chrono::milliseconds AbschiedsFrist{500};

} // namespace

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
    const int ende = QApplication::exec();
    // The application's end gave every print up; their jobs have a moment to be cancelled.
    BeendeAlleDrucke(AbschiedsFrist);
    return ende;
}
