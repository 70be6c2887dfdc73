// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window: the maze picture, the size fields, the side selections and the four
// commands. It owns all state; the maze logic below it keeps nothing between calls.
#pragma once

#include "core/feld.h"
#include "core/zufall.h"
#include "core/zustand.h"
#include "drawing/raster.h"
#include "druck/laufender_druck.h"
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
class QResizeEvent;
class QTimer;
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
    const Raster* Bildraster() const { return &raster_; }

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

    // The window's client area as laid out, from which the printed page takes its size too.
    static constexpr QSize Grundgroesse{855, 551};
    // The client area on a screen of that scale: the layout's, where it is a whole number of
    // device pixels, else a few pixels more in the window's green, up to the next size that
    // is (856 x 552 at 125, 150 and 175 %), so that no compositor has to resample the window.
    static QSize Fenstergroesse(double faktor);

    // The selected item of a side group: 0 "Oben", 1 "Rechts", 2 "Unten ", 3 "Links".
    int EingangIndex() const;
    int AusgangIndex() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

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
    // When the outcome of the print under way comes: nothing, or the error box.
    void DruckAusgang();
    // The window's size for the screen's present scale, once the compositor has settled.
    void HalteGroesseNachRuhe();
    void HalteGroesse();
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
    Raster raster_;
    bool hatIrrgarten_ = false;
    Bildinhalt bildinhalt_;
    // The route's length and directions after "Wegsuche", for the picture's description.
    QString wegrichtungen_;
    // What a screen reader hears of the commands and the walk.
    Stimme* stimme_ = nullptr;
    QButtonGroup* eingangKnoepfe_ = nullptr;
    QButtonGroup* ausgangKnoepfe_ = nullptr;
    // Runs out once the compositor has sized the window for a while no more; how often the
    // window then went back to its size at the present scale.
    QTimer* groessenRuhe_ = nullptr;
    int zurueckGroessen_ = 0;
    // The context of every connection to a handler. As a member it goes before QWidget's
    // destructor closes the window, whose last events (a field that loses the focus corrects
    // its value and signals it) must not reach a window already half destroyed.
    QObject befehle_;
    // The print whose page is being handed over; a second one is refused meanwhile. After
    // befehle_: it goes first, and reports nothing as it goes.
    LaufenderDruck druck_;
};
