// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window: the maze picture, the size fields, the side selections and the four
// commands. It owns all state; the maze logic below it keeps nothing between calls.
#pragma once

#include "core/feld.h"
#include "core/zufall.h"
#include "core/zustand.h"
#include "drawing/raster.h"
#include "fenstergroesse.h"
#include "wanderung.h"

#include <QWidget>

#include <cstddef>
#include <cstdint>

class Bildflaeche;
class Plattform;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class SpinFeld;
class Stimme;

class TIrrgarten final : public QWidget {
    Q_OBJECT

public:
    explicit TIrrgarten(Plattform& plattform, QWidget* parent = nullptr);

    // The commands and handlers. Each runs inside Befehl(): an error stops it where it was
    // raised and is shown in the error box.
    void EditGangChange();
    void BaueClick();
    void WegsucheClick();
    void MenschsucheClick();
    void DruckenClick();
    // A walk key, as the heading it asks for (an index into Richtungen).
    void FormKeyDown(std::size_t richtung);

    bool Gehmodus() const { return wanderung.An(); }
    // Whether "Konstruiere" has built a maze yet.
    bool HatIrrgarten() const { return hatIrrgarten_; }
    // The picture, from the window's creation on.
    const Raster* Bildraster() const;

    // The window's state, plain fields that the commands read and write.
    Feld feld;
    Zustand zustand;
    // Walk mode, and the walker as it holds it.
    Wanderung wanderung{this};
    Mensch& mensch = wanderung.mensch;
    std::int32_t BreiteMax = 0;
    std::int32_t HoeheMax = 0;

    // The controls, named by their role.
    SpinFeld* EditLaenge = nullptr;
    SpinFeld* EditBreite = nullptr;
    SpinFeld* EditGang = nullptr;
    QGroupBox* EingangWahl = nullptr;
    QGroupBox* AusgangWahl = nullptr;
    Bildflaeche* Bild = nullptr;
    QPushButton* Baue = nullptr;
    QPushButton* Wegsuche = nullptr;
    QPushButton* Drucken = nullptr;
    QPushButton* Menschsuche = nullptr;

    // The selected item of a side group: 0 "Oben", 1 "Rechts", 2 "Unten ", 3 "Links".
    int EingangIndex() const;
    int AusgangIndex() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void BaueSteuerelemente();
    void FormCreate();
    // Connects a signal to a handler that runs inside Befehl().
    template <typename Sender, typename Signal, typename... Argumente>
    void Verbinde(const Sender* sender, Signal signal, void (TIrrgarten::*handler)(Argumente...));
    template <typename... Argumente>
    void Befehl(void (TIrrgarten::*handler)(Argumente...), Argumente... argumente);
    // A field that corrected its value as it lost the focus says so with its name.
    void SageBerichtigung(const SpinFeld* feld);
    void SetzeGehmodus(bool an) { wanderung.Schalte(an); }
    // What is drawn on the picture besides the walls, for its accessible description.
    struct Bildinhalt {
        bool weg = false;
        bool mensch = false;
    };
    void BeschreibeBild(Bildinhalt inhalt);
    // "Wanderer in Zeile r, Spalte c", where the walker stands.
    QString Wandererort() const;

    Plattform& plattform_;
    Uhrzufall zufall_; // seeded once from the clock, as the window is created
    // The window's size at the screen's scale, and its place.
    Fenstergroesse groesse_{*this};
    bool hatIrrgarten_ = false;
    bool druckLaeuft_ = false;
    Bildinhalt bildinhalt_;
    // The route's length and directions after "Wegsuche", for the picture's description.
    QString wegrichtungen_;
    // What a screen reader hears of the commands and the walk.
    Stimme* stimme_ = nullptr;
    QButtonGroup* eingangKnoepfe_ = nullptr;
    QButtonGroup* ausgangKnoepfe_ = nullptr;
    // The context of every connection to a handler. As a member it goes before QWidget's
    // destructor closes the window, whose last events (a field that loses the focus corrects
    // its value and signals it) must not reach a window already half destroyed.
    QObject befehle_;
};
