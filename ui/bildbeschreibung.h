// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture shows, in words, for screen readers: the picture's accessible description,
// kept to what the picture shows now (the maze, whether the route is drawn, where the walker's
// mark is).
#pragma once

#include "ansagetexte.h"

#include "core/zustand.h"

#include <QObject>

#include <cstdint>
#include <optional>

class QWidget;
struct Mensch;

class Bildbeschreibung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(Bildbeschreibung)

public:
    // Describes `bild`, and goes with it.
    explicit Bildbeschreibung(QWidget* bild);

    // The picture without a maze where zustand is null; else the maze, with the route where it
    // is drawn and the walker where its mark is.
    void Beschreibe(const Zustand* zustand, std::optional<Ansagetexte::Wegbild> weg, const Mensch* wanderer);

private:
    QWidget* bild_;
};
