// A Plattform that records beeps, boxes and pointer changes instead of showing them.
#pragma once

#include "ui/plattform.h"

#include <QString>
#include <QStringList>

class AufzeichnendePlattform final : public Plattform {
public:
    void Piep() override { ++pieptoene; }
    void Information(QWidget*, const QString& text) override { informationen << text; }
    void Fehler(QWidget*, const QString& text) override { fehler << text; }
    void ZeigerBeschaeftigt() override { zeiger << QStringLiteral("beschäftigt"); }
    void ZeigerNormal() override { zeiger << QStringLiteral("normal"); }

    int pieptoene = 0;
    QStringList informationen;
    QStringList fehler;
    QStringList zeiger;
};
