#include "ui/irrgarten.h"
#include "ui/qt_plattform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QtPlattform plattform;
    TIrrgarten irrgarten(plattform);
    irrgarten.show();
    return QApplication::exec();
}
