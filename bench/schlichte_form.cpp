// SPDX-License-Identifier: GPL-3.0-or-later
// A plain Qt Widgets form of the window's controls, with nothing behind them: the start-up the
// program's is measured against (bench/start.sh). Three spin boxes, the two sides' four radio
// buttons each, four buttons, three labels and a 684 x 516 picture.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QWidget fenster;
    auto* raster = new QGridLayout(&fenster);
    const char* felder[] = {"Länge", "Breite", "Ganghöhe"};
    for (int i = 0; i < 3; ++i) {
        raster->addWidget(new QLabel(QString::fromUtf8(felder[i])), 0, i);
        raster->addWidget(new QSpinBox, 1, i);
    }
    for (int i = 0; i < 2; ++i) {
        auto* gruppe = new QGroupBox(i == 0 ? "Eingang" : "Ausgang");
        auto* spalte = new QVBoxLayout(gruppe);
        for (const char* seite : {"Oben", "Rechts", "Unten ", "Links"})
            spalte->addWidget(new QRadioButton(seite));
        raster->addWidget(gruppe, 2, i);
    }
    const char* knoepfe[] = {"Konstruiere", "Wegsuche", "Menschsuche", "Drucken"};
    for (int i = 0; i < 4; ++i)
        raster->addWidget(new QPushButton(knoepfe[i]), 3, i);
    QPixmap bild(684, 516);
    bild.fill(Qt::white);
    auto* bildflaeche = new QLabel;
    bildflaeche->setPixmap(bild);
    raster->addWidget(bildflaeche, 4, 0, 1, 4);
    fenster.show();
    return QApplication::exec();
}
