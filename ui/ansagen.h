// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the maze and the walk, in the program's words, and the rule for
// an open side that the walk steps by: the texts know no more than the walker could find out.
#pragma once

#include "core/feld.h"
#include "core/zustand.h"

#include <QString>

#include <cstdint>

// Whether a cell holding `wert` is open towards `richtung`; a value above 15 is open nowhere.
bool OffenNach(std::uint8_t wert, const Richtung& richtung);
// Whether the cell lies inside the current maze, rows 1 to Laenge and columns 1 to Breite.
bool ImIrrgarten(const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);

// After "Konstruiere": "Irrgarten mit 30 Zeilen und 50 Spalten. Eingang oben in Spalte 12,
// Ausgang unten in Spalte 40."
QString IrrgartenAnsage(const Feld& feld, const Zustand& zustand);
// After "Wegsuche": the route is drawn, and how many cells it has.
QString WegAnsage(std::int32_t zellen);
// Where the walker stands and which sides of its cell are open: those into the maze, then the
// openings to the outside by name ("Zeile 1, Spalte 12, offen: unten, Eingang oben").
QString OrtAnsage(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);
// A step that the cell's walls refuse.
QString WandAnsage();
