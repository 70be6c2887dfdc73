// SPDX-License-Identifier: GPL-3.0-or-later
// A Plattform that records beeps, boxes, pointer changes and printed pages instead of showing
// them. With echtDrucken it hands the page to the real default printer as well, and with a
// glocke it rings that for each beep as well.
#pragma once

#include "ui/glocke.h"
#include "ui/plattform.h"
#include "druck/drucke_auf_standarddrucker.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class AufzeichnendePlattform final : public Plattform {
public:
    void Piep() override
    {
        ++pieptoene;
        if (glocke)
            glocke->Laeute();
    }
    void Information(QWidget* fenster, const QString& text) override
    {
        informationen << text;
        if (waehrendDerInformation)
            waehrendDerInformation(fenster, text);
    }
    void Fehler(QWidget*, const QString& text) override
    {
        fehler << text;
        if (waehrendDerFehlermeldung)
            waehrendDerFehlermeldung();
    }
    void ZeigerBeschaeftigt() override { zeiger << QStringLiteral("beschäftigt"); }
    void ZeigerNormal() override { zeiger << QStringLiteral("normal"); }
    void Drucke(const QImage& bild, const QRect& ziel) override
    {
        if (waehrendDesDrucks)
            waehrendDesDrucks();
        // The page as it is handed over: a command that runs meanwhile changes the picture.
        QImage seite = bild.copy();
        if (echtDrucken)
            DruckeAufStandarddrucker(bild, ziel, druckfrist);
        ++gedruckt;
        if (nurLetzteSeite)
            seiten.clear();
        seiten.push_back({std::move(seite), ziel});
    }

    struct Seite {
        QImage bild;
        QRect ziel;
    };

    int pieptoene = 0;
    QStringList informationen;
    QStringList fehler;
    QStringList zeiger;
    // The pages printed, in order; with nurLetzteSeite only the last, for a long session,
    // whose pages (1.4 MB each) would fill the memory.
    std::vector<Seite> seiten;
    bool nurLetzteSeite = false;
    std::size_t gedruckt = 0;
    bool echtDrucken = false;
    Glocke* glocke = nullptr;
    // Runs while the page is being handed over, as events that arrive meanwhile would.
    std::function<void()> waehrendDesDrucks;
    // Runs where the information box would be open, for example a real one.
    std::function<void(QWidget*, const QString&)> waehrendDerInformation;
    // Runs while the error box would be open, as the events that its modal loop handles.
    std::function<void()> waehrendDerFehlermeldung;
    // With echtDrucken: how long the print waits for a scheduler that does not answer.
    std::chrono::milliseconds druckfrist = Antwortfrist;
};
