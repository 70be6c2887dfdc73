// SPDX-License-Identifier: GPL-3.0-or-later
// Walk mode: the walker, its mark on the picture, the keys that move it and its step. While
// walk mode is on, the four arrow keys (alone, with Shift or with Ctrl) and the where-am-I key
// belong to the walker wherever the focus is in the window, so they neither step a field nor
// move the focus; every other key stays the focused control's, as in any program.
#pragma once

#include "core/feld.h"
#include "core/zustand.h"
#include "drawing/leinwand.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <optional>

class QWidget;

// Where the walker stands: its cell, and its mark on the picture.
struct Mensch {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Zeile = 0;
    std::int32_t Spalte = 0;
};

// The heading an arrow key asks for (an index into Richtungen); none for any other key.
std::optional<std::size_t> Gehrichtung(int taste);

// Says where the walker stands without a step: "W", for "wo".
inline constexpr Qt::Key Standorttaste = Qt::Key_W;

class Wanderung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(Wanderung)

public:
    explicit Wanderung(QWidget* fenster);

    // Whether walk mode is on: the one place that knows.
    bool An() const { return an_; }
    // On, the walker watches the keys of every widget the window holds by then.
    void Schalte(bool an);

    // Puts the walker on the centre of the entrance cell, and its mark there on the picture.
    void Beginne(const Zustand& zustand, Leinwand& bild);
    // Steps towards the heading where the walk's rules allow it, and the mark with it: the pixel
    // it leaves white, its new one black, so it leaves no trail. False for a wall, which changes
    // no pixel.
    bool Gehe(const Feld& feld, const Zustand& zustand, const Richtung& richtung, Leinwand& bild);
    bool AmAusgang(const Zustand& zustand) const;

    Mensch mensch;

signals:
    // A walk key while walk mode is on, with the modifiers held, as Qt gives them.
    void Taste(Qt::Key taste, Qt::KeyboardModifiers modifikatoren);

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    QWidget* fenster_;
    bool an_ = false;
};
