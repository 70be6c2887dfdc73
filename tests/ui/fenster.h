// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, shown and active on the test's X server, with helpers to drive it.
#pragma once

#include "aufzeichnende_plattform.h"

#include "ui/irrgarten.h"
#include "ui/spinfeld.h"

#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

// Three rows by four columns, entrance at the top of (1, 1), exit at the bottom of (3, 4): a
// corridor with a bend from the entrance to the junction (2, 3), a winding corridor from there
// to the dead end (2, 1), a short one round a bend to the dead end (1, 4), and one with a bend
// to the exit.
extern const std::vector<std::vector<int>> Gaenge;
extern const Zustand GaengeZustand;

// The pixels of the raster in `farbe`.
int Pixelzahl(const Raster& raster, Farbe farbe);
// How many pixels of the picture are the route's red.
int RotePixel(const Raster& raster);

// Through the X server, also to another program's window: a left click at a point of the
// window, and the window manager's close.
void KlickeUeberX(std::uint32_t fenster, QPoint imFenster, QPoint aufDemSchirm);
void SchliesseUeberX(std::uint32_t fenster);
// The viewable top-level window of the process `pid`, or 0.
std::uint32_t FensterVon(std::int64_t pid);

class FensterTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks a button with the mouse, as the user does: the focus moves to it first.
    void Klicke(QPushButton* knopf);
    // The same click through the window system: it waits with the window's other input until
    // the window next handles its events.
    static void KlickeSpaeter(QPushButton* knopf);
    // The window manager's close, which arrives the same way.
    static void SchliesseSpaeter(QWidget* fenster);
    // Puts the focus into a field, selects its text and types over it.
    void Tippe(SpinFeld* feld, const QString& text);
    // Moves the focus away from a field, which corrects its value.
    void Verlasse(SpinFeld* feld);
    void WaehleSeiten(int eingang, int ausgang);
    // A key press where the user's keyboard sends it: to the control with the focus.
    void Taste(Qt::Key taste, Qt::KeyboardModifiers modifikatoren = Qt::NoModifier);
    // Builds a maze, then replaces it by the given cells and state, as if it had been built.
    void SetzeIrrgarten(const std::vector<std::vector<int>>& zeilen, const Zustand& zustand);

    Farbe Pixel(std::int32_t x, std::int32_t y) const { return fenster->Bildraster()->Pixel(x, y); }

    AufzeichnendePlattform plattform;
    std::unique_ptr<TIrrgarten> fenster;
};
