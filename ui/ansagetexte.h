// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program says, describes or shows in a box of its own, in the program's words.
// The walk's texts know no more than the walker could find out, and each begins with what the
// next key is chosen by.
#pragma once

#include "core/feld.h"
#include "core/wegrichtungen.h"
#include "core/zustand.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Ansagetexte {

// A cell by its row and column.
struct Ort {
    std::int32_t zeile = 0;
    std::int32_t spalte = 0;
};

// "Zeile 2, Spalte 29".
QString Zelle(std::int32_t zeile, std::int32_t spalte);
// After "Konstruiere": "Irrgarten mit 30 Zeilen und 50 Spalten. Eingang oben in Spalte 12,
// Ausgang unten in Spalte 40."
QString Irrgarten(const Feld& feld, const Zustand& zustand);
// The route's headings, runs of one heading as one: "3 unten, 2 rechts, 1 oben".
QString Richtungsfolge(const std::vector<std::size_t>& richtungen);
// After "Wegsuche": the route is drawn, how many cells it has and, where they are few, its
// directions; many are said one section at a time on request.
QString Weg(std::int32_t zellen, const std::vector<std::size_t>& richtungen);
// One section of the route, asked for on the picture: "Abschnitt 3 von 99: 2 rechts".
QString Wegabschnitt(std::size_t nummer, std::size_t anzahl, const Abschnitt& abschnitt);

// A step: the open sides ("rechts, unten"), "Sackgasse" where only the way back is, then
// "Eingang" or "Ausgang" on those cells.
QString Schritt(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);
// A step that the cell's walls refuse: "Wand; " and the cell as a step says it.
QString Wand(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);
// Where the walker stands, asked without a step, and at the start: every open side, the cell's
// mark, then its row and column ("unten; Eingang; Zeile 1, Spalte 12").
QString Standort(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte);
// The stop of a walk along a corridor that came in through the side `zurueck` after so many
// cells: the choices besides the way back in the order right turn, straight on, left turn, or
// "Sackgasse", the mark, the way back and the count ("links, rechts; zurück oben; 7 Zellen").
QString Halt(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte, std::size_t zurueck,
             std::int32_t zellen);
// The box on the exit.
QString Ziel();

// The route drawn on the picture: its cells and headings.
struct Wegbild {
    std::int32_t zellen = 0;
    const std::vector<std::size_t>* richtungen = nullptr;
};
// The picture's accessible description: "Noch kein Irrgarten" before the first maze. With the
// route drawn, what "Wegsuche" says and the maze's size, no more: the picture takes the focus
// after "Wegsuche", and a reader reads this first. Else the maze, its openings and the walker
// where its mark is.
QString Bild(const Zustand* zustand, std::optional<Wegbild> weg, std::optional<Ort> wanderer);

// A field's value after the field corrected it: "Länge 52".
QString Feldwert(const QString& feldname, std::int32_t wert);
// The error box for an error that brings no text of its own.
QString UnbekannterFehler();

// At most this many runs of the route's directions are said with "Wegsuche".
inline constexpr std::size_t KurzerWeg = 8;

} // namespace Ansagetexte
