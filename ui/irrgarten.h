// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window: the maze picture, the size fields, the side selections and the four
// commands. It owns all state; the maze logic below it keeps nothing between calls.
#pragma once

#include "core/feld.h"
#include "core/zufall.h"
#include "core/zustand.h"
#include "drawing/raster.h"
#include "druck/laufender_druck.h"
#include "fenstergroesse.h"
#include "wanderung.h"

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <vector>

class Bildbeschreibung;
class Bildflaeche;
class Plattform;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class SpinFeld;
class Stimme;
class Wegabschnitte;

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
    // A walk key while walk mode is on: an arrow steps one cell, with Ctrl it walks on to where
    // the way offers a choice; the where-am-I key says where the walker stands.
    void FormKeyDown(Qt::Key taste, Qt::KeyboardModifiers modifikatoren);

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

signals:
    // What a command changed. Each goes to Nachfuehren, the one place that brings the
    // picture's description, the route's sections, the buttons, walk mode and the voice up to
    // date, in that order.
    // A new maze, drawn without route or walker, walk mode off.
    void IrrgartenGeaendert();
    // The route drawn over the picture, walk mode off.
    void WegGeaendert();
    // Walk mode to be on or off; on, a walk begins at the entrance.
    void GehmodusGeaendert(bool an);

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
    enum class Aenderung { Irrgarten, Weg, GehmodusAn, GehmodusAus };
    void Nachfuehren(Aenderung was);
    void BeschreibeBild();
    // The walk, one cell or along the way to the next choice; what the voice says at its end.
    void Wandere(std::size_t richtung, bool bisZurWahl);
    // When the outcome of the print under way comes: nothing, or the error box.
    void DruckAusgang();

    Plattform& plattform_;
    Uhrzufall zufall_; // seeded once from the clock, as the window is created
    // The window's size at the screen's scale, and its place.
    Fenstergroesse groesse_{*this};
    bool hatIrrgarten_ = false;
    // Whether "Wegsuche" has run on this maze, which it does once.
    bool wegGesucht_ = false;
    // What the picture shows besides the walls, as the last command left it.
    bool wegImBild_ = false;
    bool wandererImBild_ = false;
    // The route's cells and headings after "Wegsuche".
    std::int32_t wegzellen_ = 0;
    std::vector<std::size_t> wegrichtungen_;
    // What a screen reader hears of the commands and the walk, and reads of the picture.
    Stimme* stimme_ = nullptr;
    Bildbeschreibung* beschreibung_ = nullptr;
    Wegabschnitte* abschnitte_ = nullptr;
    QButtonGroup* eingangKnoepfe_ = nullptr;
    QButtonGroup* ausgangKnoepfe_ = nullptr;
    // The context of every connection to a handler. As a member it goes before QWidget's
    // destructor closes the window, whose last events (a field that loses the focus corrects
    // its value and signals it) must not reach a window already half destroyed.
    QObject befehle_;
    // The print whose page is being handed over; a second one is refused meanwhile. After
    // befehle_: it goes first, and reports nothing as it goes.
    LaufenderDruck druck_;
};
