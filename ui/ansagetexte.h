// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice says of the maze, the route and the walk, in the program's words. The texts
// know no more than the walker could find out, and the route's directions.
#pragma once

#include "core/feld.h"
#include "core/zustand.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ansagetexte {

// After "Konstruiere": "Irrgarten mit 30 Zeilen und 50 Spalten. Eingang oben in Spalte 12,
// Ausgang unten in Spalte 40."
QString Irrgarten(const Feld& feld, const Zustand& zustand);
// The route's headings, runs of one heading as one: "3 unten, 2 rechts, 1 oben".
QString Richtungsfolge(const std::vector<std::size_t>& richtungen);
// The route for the picture's description, whole however long: "5 Zellen lang: 2 unten, 1 links".
QString Wegbeschreibung(std::int32_t zellen, const std::vector<std::size_t>& richtungen);
// After "Wegsuche": the route is drawn, how many cells it has and, where they are few, its
// directions; many are left to the picture's description, which a reader reads at its pace.
QString Weg(std::int32_t zellen, const std::vector<std::size_t>& richtungen);
// Where the walker stands and which sides of its cell are open: those into the maze, then the
// openings to the outside by name ("Zeile 1, Spalte 12, offen: unten, Eingang oben").
QString Ort(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);
// A step that the cell's walls refuse, and where the walker still stands.
QString Wand(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);
// A field's value after the field corrected it: "Länge 52".
QString Feldwert(const QString& feldname, std::int32_t wert);

// At most this many runs of the route's directions are said with "Wegsuche".
inline constexpr std::size_t KurzerWeg = 8;

} // namespace Ansagetexte
