// SPDX-License-Identifier: GPL-3.0-or-later
// A Plattform that records beeps, boxes, pointer changes and printed pages instead of showing
// them. It keeps the busy pointers as Qt keeps its override cursors, a stack of which each
// ZeigerNormal takes one back. With echtDrucken it hands the page to the real default printer
// as well, and with a glocke it rings that for each beep as well.
#pragma once

#include "ui/glocke.h"
#include "ui/plattform.h"
#include "druck/drucke_auf_standarddrucker.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <algorithm>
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
    void ZeigerBeschaeftigt() override
    {
        zeiger << QStringLiteral("beschäftigt");
        ++zeigerStapel;
    }
    void ZeigerNormal() override
    {
        zeiger << QStringLiteral("normal");
        zeigerStapel = std::max(zeigerStapel - 1, 0);
    }
    LaufenderDruck Drucke(const QImage& bild, const QRect& ziel) override
    {
        if (waehrendDesDrucks)
            waehrendDesDrucks();
        // The page as it is handed over: a command that runs meanwhile changes the picture.
        Seite seite{bild.copy(), ziel};
        if (!echtDrucken) {
            Behalte(std::move(seite));
            return {};
        }
        // A real print's page counts once the printer has it.
        LaufenderDruck druck = DruckeAufStandarddrucker(bild, ziel, druckfrist, verfolgungsfrist);
        Druckauftrag* auftrag = druck.get();
        QObject::connect(auftrag, &Druckauftrag::ausgangBekannt, auftrag, [this, auftrag, seite] {
            if (auftrag->Ausgang() && auftrag->Ausgang()->isEmpty())
                Behalte(seite);
        });
        return druck;
    }

    // Handles the application's events, as the window does, until the busy pointer is gone:
    // the print's outcome is known and reported. Whether it came within `frist`.
    bool WarteAufDruck(std::chrono::milliseconds frist = std::chrono::seconds(90)) const
    {
        const QDeadlineTimer bis(frist);
        while (zeigerStapel > 0 && !bis.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return zeigerStapel == 0;
    }

    struct Seite {
        QImage bild;
        QRect ziel;
    };

    int pieptoene = 0;
    QStringList informationen;
    QStringList fehler;
    QStringList zeiger;
    // The busy pointers not yet taken back.
    int zeigerStapel = 0;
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
    // With echtDrucken: how long the print waits for a scheduler that does not answer, and
    // how long it follows its job after the hand-over.
    std::chrono::milliseconds druckfrist = Antwortfrist;
    std::chrono::milliseconds verfolgungsfrist = Verfolgungsfrist;

private:
    void Behalte(Seite seite)
    {
        ++gedruckt;
        if (nurLetzteSeite)
            seiten.clear();
        seiten.push_back(std::move(seite));
    }
};
