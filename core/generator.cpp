// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

namespace {

struct Oeffnung {
    std::int32_t zeile;
    std::int32_t spalte;
};

// Draws the position of an opening on the selected side and opens it. Returns false when
// no side is selected, in which case nothing is drawn or written.
bool Oeffne(Feld& feld, std::int32_t laenge, std::int32_t breite, int wahl, Zufall& zufall,
            Oeffnung& oeffnung)
{
    switch (wahl) {
    case 0: oeffnung = {1, 1 + zufall.Zahl(breite)}; break;
    case 1: oeffnung = {1 + zufall.Zahl(laenge), breite}; break;
    case 2: oeffnung = {laenge, 1 + zufall.Zahl(breite)}; break;
    case 3: oeffnung = {1 + zufall.Zahl(laenge), 1}; break;
    default: return false;
    }
    feld.feld(oeffnung.zeile, oeffnung.spalte) |= Richtungen[static_cast<std::size_t>(wahl)].bit;
    return true;
}

// The reached cells of the rectangle, kept in the two forms the generator asks of them. One
// call, Erreicht, marks a cell in both.
//
// For the walk: for each cell the sides whose neighbour lies inside and is unreached. The walk's
// next draw waits for them, so they are one load away, not four loads and shifts out of the
// columns below. Stored row by row with an empty border, so the border needs no test of its own.
//
// For the hunt: the unreached cells, one bit per row in each column. The hunt looks for the first
// reached cell, in column order, that borders an unreached one, which is where a plain
// cell-by-cell hunt would stop and go on carving, and finds it a column at a time without testing
// the reached cells on the way.
class Erreichtfeld {
public:
    Erreichtfeld(std::int32_t laenge, std::int32_t breite) : laenge_(laenge), breite_(breite)
    {
        for (std::int32_t s = 1; s <= breite; ++s)
            spalten_[static_cast<std::size_t>(s)] = gueltig_;

        // A row inside the rectangle; the first and the last row lack the side out of it.
        std::array<std::uint8_t, Zeilenlaenge> innen{};
        for (std::int32_t s = 1; s <= breite; ++s)
            innen[static_cast<std::size_t>(s)] =
                static_cast<std::uint8_t>(Oben | Unten | (s < breite ? Rechts : 0) | (s > 1 ? Links : 0));
        const auto n = static_cast<std::size_t>(breite) + 2;
        std::fill_n(&kandidaten_[Index(0, 0)], n, std::uint8_t{0});
        std::fill_n(&kandidaten_[Index(laenge + 1, 0)], n, std::uint8_t{0});
        for (std::int32_t z = 1; z <= laenge; ++z) {
            const auto hinaus = static_cast<unsigned>((z == 1 ? Oben : 0) | (z == laenge ? Unten : 0));
            for (std::size_t s = 0; s < n; ++s)
                kandidaten_[Index(z, 0) + s] = static_cast<std::uint8_t>(innen[s] & ~hinaus);
        }
    }

    // A cell's place in the walk's table, row by row: the walk carries it alone, so that its
    // next step, which waits for the draw, is one add away from the next load.
    static std::size_t Ort(std::int32_t zeile, std::int32_t spalte) { return Index(zeile, spalte); }
    static std::int32_t Zeile(std::size_t ort) { return static_cast<std::int32_t>(ort / Zeilenlaenge); }
    static std::int32_t Spalte(std::size_t ort) { return static_cast<std::int32_t>(ort % Zeilenlaenge); }
    // The step of a cell's place in direction (zeilenSchritt, spaltenSchritt).
    static constexpr std::int32_t Versatz(std::int32_t zeilenSchritt, std::int32_t spaltenSchritt)
    {
        return zeilenSchritt * Zeilenlaenge + spaltenSchritt;
    }

    // The cell is reached: no neighbour may carve into it any more, and the hunt no longer
    // looks for it.
    void Erreicht(std::size_t i)
    {
        const std::int32_t zeile = Zeile(i);
        spalten_[static_cast<std::size_t>(Spalte(i))][Wort(zeile)] &= ~Bit(zeile);
        kandidaten_[i - Zeilenlaenge] &= static_cast<std::uint8_t>(~Unten);
        kandidaten_[i + 1] &= static_cast<std::uint8_t>(~Links);
        kandidaten_[i + Zeilenlaenge] &= static_cast<std::uint8_t>(~Oben);
        kandidaten_[i - 1] &= static_cast<std::uint8_t>(~Rechts);
    }

    // Bit d is set when the neighbour in direction d (0 up, 1 right, 2 down, 3 left) lies inside the
    // rectangle and is unreached: the side bits of Richtungen.
    unsigned Kandidaten(std::size_t ort) const { return kandidaten_[ort]; }
    // The candidates of the four neighbours, byte d for direction d. Read as soon as the walk
    // reaches a cell, they give the next cell's candidates by a shift once the draw has chosen
    // it, and not by a load that would wait for the draw.
    std::uint32_t Nachbarn(std::size_t ort) const
    {
        return std::uint32_t{kandidaten_[ort - Zeilenlaenge]} | std::uint32_t{kandidaten_[ort + 1]} << 8
               | std::uint32_t{kandidaten_[ort + Zeilenlaenge]} << 16 | std::uint32_t{kandidaten_[ort - 1]} << 24;
    }

    // Moves to the next cell after (zeile, spalte) in column order, wrapping from the last
    // column to the first, that is reached and borders an unreached cell. One must exist.
    std::size_t Jage(std::size_t ort) const
    {
        std::int32_t spalte = Spalte(ort);
        std::int32_t ab = Zeile(ort) + 1;
        for (;;) {
            if (ab <= laenge_) {
                if (const std::int32_t gefunden = ErsteGrenzzelle(spalte, ab))
                    return Index(gefunden, spalte);
            }
            spalte = spalte < breite_ ? spalte + 1 : 1;
            ab = 1;
        }
    }

private:
    // A power of two, so that a cell's index is a shift and an add on the walk's chain.
    static constexpr std::int32_t Zeilenlaenge = 256;
    static_assert(Zeilenlaenge >= Feld::MaxSpalten + 2);

    static std::size_t Index(std::int32_t zeile, std::int32_t spalte)
    {
        return static_cast<std::size_t>(zeile) * Zeilenlaenge + static_cast<std::size_t>(spalte);
    }

    static constexpr std::size_t Woerter = (Feld::MaxZeilen + 2 + 63) / 64;
    using Maske = std::array<std::uint64_t, Woerter>;

    // Rows here are never negative; unsigned arithmetic keeps the shifts and masks plain.
    static std::size_t Wort(std::int32_t zeile) { return static_cast<std::uint32_t>(zeile) / 64u; }
    static unsigned Stelle(std::int32_t zeile) { return static_cast<std::uint32_t>(zeile) % 64u; }
    static std::uint64_t Bit(std::int32_t zeile) { return std::uint64_t{1} << Stelle(zeile); }

    // The bits of rows 1 to laenge in word w. Rows 0 and laenge + 1, columns 0 and breite + 1 hold
    // no bits, so the border needs no test of its own.
    std::uint64_t Gueltig(std::size_t w) const
    {
        std::uint64_t bits = 0;
        for (std::size_t b = 0; b < 64; ++b) {
            const auto zeile = static_cast<std::int64_t>(w * 64 + b);
            if (zeile >= 1 && zeile <= laenge_)
                bits |= std::uint64_t{1} << b;
        }
        return bits;
    }

    // The first row from `ab` on whose cell in `spalte` is reached and borders an unreached
    // cell, or 0.
    std::int32_t ErsteGrenzzelle(std::int32_t spalte, std::int32_t ab) const
    {
        const Maske& links = spalten_[static_cast<std::size_t>(spalte) - 1];
        const Maske& hier = spalten_[static_cast<std::size_t>(spalte)];
        const Maske& rechts = spalten_[static_cast<std::size_t>(spalte) + 1];
        // No word after the last row's holds a cell of the rectangle.
        for (std::size_t w = Wort(ab); w <= Wort(laenge_); ++w) {
            const std::uint64_t darueber = (hier[w] << 1) | (w > 0 ? hier[w - 1] >> 63 : 0);
            const std::uint64_t darunter = (hier[w] >> 1) | (w + 1 < Woerter ? hier[w + 1] << 63 : 0);
            std::uint64_t grenze = ~hier[w] & gueltig_[w] & (links[w] | rechts[w] | darueber | darunter);
            if (w == Wort(ab))
                grenze &= ~(Bit(ab) - 1);
            if (grenze != 0)
                return static_cast<std::int32_t>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(grenze)));
        }
        return 0;
    }

    std::int32_t laenge_;
    std::int32_t breite_;
    Maske gueltig_{Gueltig(0), Gueltig(1), Gueltig(2), Gueltig(3)};
    std::array<Maske, Feld::MaxSpalten + 2> spalten_{};
    // Rows 0 to laenge + 1 and columns 0 to breite + 1 are written before the walk reads them.
    std::array<std::uint8_t, (Feld::MaxZeilen + 2) * Zeilenlaenge> kandidaten_;
};

// A carve in one direction: the step of the cell's place, the side bit it opens, the bit the
// neighbour opens back, and where Nachbarn holds the neighbour's candidates. Eight bytes, so
// the walk, whose next step waits for it, finds it with one scaled index.
struct alignas(8) Schnitt {
    std::int16_t versatz = 0;
    std::uint8_t bit = 0;
    std::uint8_t gegenbit = 0;
    std::uint8_t nachbar = 0;
};

// For each set of candidate directions, their carves in the order the directions are tested, and
// how many there are.
constexpr std::array<std::array<Schnitt, 4>, 16> KandidatenListe = [] {
    std::array<std::array<Schnitt, 4>, 16> liste{};
    for (unsigned maske = 0; maske < 16; ++maske) {
        std::size_t n = 0;
        for (std::size_t d = 0; d < 4; ++d) {
            if ((maske & (1u << d)) == 0)
                continue;
            const Richtung& r = Richtungen[d];
            liste[maske][n++] = {static_cast<std::int16_t>(Erreichtfeld::Versatz(r.zeilenSchritt, r.spaltenSchritt)),
                                 r.bit, Richtungen[static_cast<std::size_t>(r.gegenteil)].bit,
                                 static_cast<std::uint8_t>(8 * d)};
        }
    }
    return liste;
}();

// How many directions a set of candidates holds: its popcount, read out of a constant a nibble per
// set, since the walk's next draw waits for it and a shift is quicker than a load from a table.
constexpr std::uint64_t KandidatenAnzahlen = [] {
    std::uint64_t anzahlen = 0;
    for (unsigned maske = 0; maske < 16; ++maske)
        anzahlen |= std::uint64_t{static_cast<unsigned>(std::popcount(maske))} << (4 * maske);
    return anzahlen;
}();

int KandidatenAnzahl(unsigned kandidaten)
{
    return static_cast<int>((KandidatenAnzahlen >> (4 * kandidaten)) & 0xF);
}

} // namespace

void BaueIrrgarten(Feld& feld, std::int32_t laenge, std::int32_t breite, std::int32_t gang, int eingangWahl,
                   int ausgangWahl, Zufall& zufall, Zustand& zustand)
{
    if (laenge < 1 || breite < 1)
        WirfBereichsfehler();

    for (std::int32_t r = 1; r <= laenge; ++r)
        for (std::int32_t c = 1; c <= breite; ++c)
            feld.feld(r, c) = 0;

    const std::int32_t startZeile = 1 + zufall.Zahl(laenge);
    const std::int32_t startSpalte = 1 + zufall.Zahl(breite);
    std::size_t ort = Erreichtfeld::Ort(startZeile, startSpalte);
    const auto zelle = [&feld](std::size_t o) -> std::uint8_t& {
        return feld.feld(Erreichtfeld::Zeile(o), Erreichtfeld::Spalte(o));
    };

    // The start cell counts as reached from here on: it is where the first carve leaves from,
    // and nothing looks at it as a neighbour before that.
    Erreichtfeld erreicht(laenge, breite);
    erreicht.Erreicht(ort);
    unsigned kandidaten = erreicht.Kandidaten(ort);
    std::uint32_t nachbarn = erreicht.Nachbarn(ort);
    // The sides of the current cell, written once when the walk leaves it or gets stuck there.
    std::uint8_t wert = 0;

    const std::int32_t zellen = Mal(laenge, breite);
    for (std::int32_t zuSchnitzen = zellen - 1; zuSchnitzen > 0;) {
        if (kandidaten == 0) {
            zelle(ort) = wert;
            ort = erreicht.Jage(ort);
            wert = zelle(ort);
            kandidaten = erreicht.Kandidaten(ort);
            nachbarn = erreicht.Nachbarn(ort);
            continue;
        }

        const Schnitt& d = KandidatenListe[kandidaten][static_cast<std::size_t>(zufall.Zahl(KandidatenAnzahl(kandidaten)))];
        zelle(ort) = wert | d.bit;
        // A step up or left adds its negative offset modulo the place's unsigned range.
        ort += static_cast<std::size_t>(static_cast<std::ptrdiff_t>(d.versatz));
        wert = d.gegenbit;
        // Read when the cell before was reached, which was the last cell reached.
        kandidaten = (nachbarn >> d.nachbar) & 0xFFu;
        erreicht.Erreicht(ort);
        nachbarn = erreicht.Nachbarn(ort);
        --zuSchnitzen;
    }
    zelle(ort) = wert;

    // The new state describes this maze alone: a side without an opening leaves its values 0.
    Zustand neu{.Laenge = laenge, .Breite = breite, .Gang = gang};
    Oeffnung eingang{};
    if (Oeffne(feld, laenge, breite, eingangWahl, zufall, eingang)) {
        neu.EingangZeile = eingang.zeile;
        neu.EingangSpalte = eingang.spalte;
        neu.EingangRichtung = Richtungen[static_cast<std::size_t>((eingangWahl + 2) % 4)].bit;
    }
    Oeffnung ausgang{};
    if (Oeffne(feld, laenge, breite, ausgangWahl, zufall, ausgang)) {
        neu.AusgangZeile = ausgang.zeile;
        neu.AusgangSpalte = ausgang.spalte;
    }
    zustand = neu;
}
