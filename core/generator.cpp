// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator.h"

#include <array>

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

// The unreached cells of the rectangle, one bit per row in each column. Both the walk's
// candidates and the hunt read them: the hunt looks for the first reached cell, in column order,
// that borders an unreached one, which is where a plain cell-by-cell hunt would stop and go on
// carving, and finds it a column at a time without testing the reached cells on the way.
class Unerreicht {
public:
    Unerreicht(std::int32_t laenge, std::int32_t breite) : laenge_(laenge), breite_(breite)
    {
        for (std::int32_t s = 1; s <= breite; ++s)
            spalten_[static_cast<std::size_t>(s)] = gueltig_;
    }

    void Erreicht(std::int32_t zeile, std::int32_t spalte)
    {
        spalten_[static_cast<std::size_t>(spalte)][Wort(zeile)] &= ~Bit(zeile);
    }

    // Bit d is set when the neighbour in direction d (0 up, 1 right, 2 down, 3 left) lies inside
    // the rectangle and is unreached. Rows 0 and laenge + 1, columns 0 and breite + 1 hold no
    // bits, so the border needs no test of its own.
    unsigned Nachbarn(std::int32_t zeile, std::int32_t spalte) const
    {
        const auto s = static_cast<std::size_t>(spalte);
        return Gesetzt(s, zeile - 1) | Gesetzt(s + 1, zeile) << 1 | Gesetzt(s, zeile + 1) << 2
               | Gesetzt(s - 1, zeile) << 3;
    }

    // Moves to the next cell after (zeile, spalte) in column order, wrapping from the last
    // column to the first, that is reached and borders an unreached cell. One must exist.
    void Jage(std::int32_t& zeile, std::int32_t& spalte) const
    {
        std::int32_t ab = zeile + 1;
        for (;;) {
            if (ab <= laenge_) {
                if (const std::int32_t gefunden = ErsteGrenzzelle(spalte, ab)) {
                    zeile = gefunden;
                    return;
                }
            }
            spalte = spalte < breite_ ? spalte + 1 : 1;
            ab = 1;
        }
    }

private:
    static constexpr std::size_t Woerter = (Feld::MaxZeilen + 2 + 63) / 64;
    using Maske = std::array<std::uint64_t, Woerter>;

    // Rows here are never negative; unsigned arithmetic keeps the shifts and masks plain.
    static std::size_t Wort(std::int32_t zeile) { return static_cast<std::uint32_t>(zeile) / 64u; }
    static unsigned Stelle(std::int32_t zeile) { return static_cast<std::uint32_t>(zeile) % 64u; }
    static std::uint64_t Bit(std::int32_t zeile) { return std::uint64_t{1} << Stelle(zeile); }

    unsigned Gesetzt(std::size_t spalte, std::int32_t zeile) const
    {
        return static_cast<unsigned>(spalten_[spalte][Wort(zeile)] >> Stelle(zeile)) & 1u;
    }

    // The bits of rows 1 to laenge in word w.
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
        for (std::size_t w = Wort(ab); w < Woerter; ++w) {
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
};

// A carve in one direction: the side bit it opens, the bit the neighbour opens back, the step.
struct Schnitt {
    std::uint8_t bit = 0;
    std::uint8_t gegenbit = 0;
    std::int32_t zeilenSchritt = 0;
    std::int32_t spaltenSchritt = 0;
};

// For each set of candidate directions, how many there are and their carves in the order the
// directions are tested. Everything a carve needs is in one entry: the walk's next step waits
// for it, so every table lookup saved shortens the walk.
struct Kandidaten {
    int anzahl = 0;
    std::array<Schnitt, 4> schnitt{};
};

constexpr std::array<Kandidaten, 16> KandidatenListe = [] {
    std::array<Kandidaten, 16> liste{};
    for (unsigned maske = 0; maske < 16; ++maske) {
        for (std::size_t d = 0; d < 4; ++d) {
            if ((maske & (1u << d)) == 0)
                continue;
            const Richtung& r = Richtungen[d];
            liste[maske].schnitt[static_cast<std::size_t>(liste[maske].anzahl++)] = {
                r.bit, Richtungen[static_cast<std::size_t>(r.gegenteil)].bit, r.zeilenSchritt, r.spaltenSchritt};
        }
    }
    return liste;
}();

} // namespace

void BaueIrrgarten(Feld& feld, std::int32_t laenge, std::int32_t breite, int eingangWahl,
                   int ausgangWahl, Zufall& zufall, Zustand& zustand)
{
    if (laenge < 1 || breite < 1)
        WirfBereichsfehler();

    for (std::int32_t r = 1; r <= laenge; ++r)
        for (std::int32_t c = 1; c <= breite; ++c)
            feld.feld(r, c) = 0;

    std::int32_t r = 1 + zufall.Zahl(laenge);
    std::int32_t c = 1 + zufall.Zahl(breite);

    // The start cell counts as reached from here on: it is where the first carve leaves from,
    // and nothing looks at it as a neighbour before that.
    Unerreicht unerreicht(laenge, breite);
    unerreicht.Erreicht(r, c);

    const std::int32_t zellen = Mal(laenge, breite);
    for (std::int32_t zuSchnitzen = zellen - 1; zuSchnitzen > 0;) {
        const unsigned kandidaten = unerreicht.Nachbarn(r, c);
        if (kandidaten == 0) {
            unerreicht.Jage(r, c);
            continue;
        }

        const Kandidaten& liste = KandidatenListe[kandidaten];
        const Schnitt& d = liste.schnitt[static_cast<std::size_t>(zufall.Zahl(liste.anzahl))];
        feld.feld(r, c) |= d.bit;
        r += d.zeilenSchritt;
        c += d.spaltenSchritt;
        feld.feld(r, c) |= d.gegenbit;
        unerreicht.Erreicht(r, c);
        --zuSchnitzen;
    }

    Oeffnung eingang{};
    if (Oeffne(feld, laenge, breite, eingangWahl, zufall, eingang)) {
        zustand.EingangZeile = eingang.zeile;
        zustand.EingangSpalte = eingang.spalte;
        zustand.EingangRichtung = Richtungen[static_cast<std::size_t>((eingangWahl + 2) % 4)].bit;
    }
    Oeffnung ausgang{};
    if (Oeffne(feld, laenge, breite, ausgangWahl, zufall, ausgang)) {
        zustand.AusgangZeile = ausgang.zeile;
        zustand.AusgangSpalte = ausgang.spalte;
    }
}
