#include "ui/irrgarten.h"
#include "ui/qt_plattform.h"
#include "ui/qt_texte.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    LadeQtTexte(anwendung);
    QtPlattform plattform;
    TIrrgarten irrgarten(plattform);
    irrgarten.show();
    return QApplication::exec();
}
