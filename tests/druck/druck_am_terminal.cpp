// SPDX-License-Identifier: GPL-3.0-or-later
// One print as "Drucken" makes it, without a window: a blank picture on the default printer.
// The terminal tests start it on a pseudo-terminal of their own. The outcome goes to the file
// that the first argument names, "gedruckt" or the text of the box, never to the terminal.
#include "druck/drucke_auf_standarddrucker.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRect>


int main(int argc, char* argv[])
{
    QGuiApplication anwendung(argc, argv);
    if (argc != 2)
        return 2;
    QImage bild(684, 516, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QByteArray ausgang = "gedruckt";
    const LaufenderDruck druck = DruckeAufStandarddrucker(bild, QRect(100, 100, 1610, 1202));
    QObject::connect(druck.get(), &Druckauftrag::ausgangBekannt, &anwendung, [&] {
        if (druck->Ausgang() && !druck->Ausgang()->isEmpty())
            ausgang = druck->Ausgang()->toUtf8();
        QCoreApplication::quit();
    });
    QGuiApplication::exec();
    QFile datei(QString::fromLocal8Bit(argv[1]));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(ausgang) != ausgang.size())
        return 1;
    return 0;
}
