// SPDX-License-Identifier: GPL-3.0-or-later
#include "wegsuche.h"

#include "core/fehler.h"
#include "core/geometrie.h"
#include "drawing/zeichnung.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// The junction stack: the cells a walk may come back to, each with the side it was entered
// through. The bottom entry is the entrance cell. Three fixed arrays, so that a search
// allocates nothing.
class Abzweigstapel {
public:
    void Leere() { anzahl_ = 0; }

    void Lege(std::int32_t zeile, std::int32_t spalte, std::uint8_t herkunft)
    {
        if (anzahl_ == Plaetze)
            WirfBereichsfehler();
        const auto i = static_cast<std::size_t>(anzahl_);
        zeile_[i] = zeile;
        spalte_[i] = spalte;
        herkunft_[i] = herkunft;
        ++anzahl_;
    }

    // Whether the top entry is the cell (zeile, spalte). The stack is never empty here.
    bool ObenLiegt(std::int32_t zeile, std::int32_t spalte) const
    {
        const auto i = static_cast<std::size_t>(anzahl_ - 1);
        return zeile_[i] == zeile && spalte_[i] == spalte;
    }

    // Removes the top entry and returns the side its cell was entered through.
    std::uint8_t Nimm()
    {
        --anzahl_;
        return herkunft_[static_cast<std::size_t>(anzahl_)];
    }

private:
    static constexpr std::int32_t Plaetze = 3000;

    std::array<std::int32_t, Plaetze> zeile_{};
    std::array<std::int32_t, Plaetze> spalte_{};
    std::array<std::uint8_t, Plaetze> herkunft_{};
    std::int32_t anzahl_ = 0;
};

// One move, indexed by the side bit it leaves through.
struct Zug {
    std::int32_t zeilenSchritt = 0;
    std::int32_t spaltenSchritt = 0;
    std::uint8_t neueHerkunft = 0; // the side of the new cell that faces the old one
};

constexpr std::array<Zug, 9> Zuege = [] {
    std::array<Zug, 9> zuege{};
    for (const Richtung& d : Richtungen)
        zuege[d.bit] = {d.zeilenSchritt, d.spaltenSchritt, Richtungen[static_cast<std::size_t>(d.gegenteil)].bit};
    return zuege;
}();

// For a set of exits, the one a walk takes: left before bottom before right before top.
constexpr std::array<std::uint8_t, 16> HoechsterAusgang = [] {
    std::array<std::uint8_t, 16> hoechster{};
    for (unsigned menge = 1; menge < 16; ++menge)
        for (std::uint8_t seite : {Links, Unten, Rechts, Oben})
            if ((menge & seite) != 0 && hoechster[menge] == 0)
                hoechster[menge] = seite;
    return hoechster;
}();

// Cells with three or four open sides, an opening to the outside included. The test is on the
// whole value, so a value of 16 or more counts too.
bool IstAbzweigung(std::uint8_t wert)
{
    return wert == 7 || wert == 11 || wert >= 13;
}

// The side of the entrance opening for a heading into the maze, or 0 for a value that is no
// heading.
std::uint8_t Eintrittsseite(std::int32_t eingangRichtung)
{
    const std::optional<std::size_t> hinein = RichtungMitBit(eingangRichtung);
    return hinein ? Richtungen[Gegenrichtung(*hinein)].bit : std::uint8_t{0};
}

// Writes a label with its top-left corner beside one side of a cell. The positions are not
// clamped: the picture clips what falls outside it.
void Beschrifte(Leinwand& leinwand, std::uint8_t seite, std::int32_t zeile, std::int32_t spalte,
                std::int32_t gang, std::string_view text)
{
    const std::int32_t x = Mal(spalte, gang);
    const std::int32_t y = Mal(zeile, gang);
    switch (seite) {
    case Oben: leinwand.SchreibeText(Plus(x, 2), Minus(y, 3), text); break;
    case Rechts: leinwand.SchreibeText(Plus(x, 15), y, text); break;
    case Unten: leinwand.SchreibeText(Plus(x, 2), Plus(y, 18), text); break;
    case Links: leinwand.SchreibeText(Minus(x, 4), y, text); break;
    default: break;
    }
}

// The walks of one search over its own copy of the grid, which each walk prunes: a walk keeps to
// the highest open side, and where it comes back to the junction its branch began at, it closes
// that branch, so the later walks no longer enter it.
class Suchlauf {
public:
    // The caller has checked that rows 1 to Laenge and columns 1 to Breite lie in the grid.
    Suchlauf(const Feld& feld, const Zustand& zustand, std::uint8_t eintritt)
        : arbeit_(feld), laenge_(zustand.Laenge), breite_(zustand.Breite), eingangZeile_(zustand.EingangZeile),
          eingangSpalte_(zustand.EingangSpalte), ausgangZeile_(zustand.AusgangZeile),
          ausgangSpalte_(zustand.AusgangSpalte), eintritt_(eintritt)
    {
        if (!Innen(eingangZeile_, eingangSpalte_))
            WirfBereichsfehler();
    }

    // A walk that only prunes. Returns the number of junctions it passed.
    std::int32_t Beschneide()
    {
        return Gehe([](const Zug&) {});
    }

    // A walk that draws each of its steps from cell centre to cell centre, from the entrance
    // cell's centre `start` on. Returns the number of cells it has been in.
    std::int32_t Zeichne(Leinwand& leinwand, Punkt start, std::int32_t gang)
    {
        Punkt punkt = start;
        std::int32_t zellen = 1;
        Gehe([&](const Zug& zug) {
            const Punkt neu{Plus(punkt.x, Mal(zug.spaltenSchritt, gang)), Plus(punkt.y, Mal(zug.zeilenSchritt, gang))};
            leinwand.Linie(punkt.x, punkt.y, neu.x, neu.y);
            punkt = neu;
            zellen = Plus(zellen, 1);
        });
        return zellen;
    }

private:
    // One walk from the entrance to the exit; schritt(zug) sees each step once it is made.
    template <typename Schritt>
    std::int32_t Gehe(Schritt schritt)
    {
        std::int32_t abzweigungen = 0;
        std::int32_t zeile = eingangZeile_;
        std::int32_t spalte = eingangSpalte_;
        std::uint8_t herkunft = eintritt_;
        do {
            // Each time the walk is in the entrance cell, it starts over from there.
            if (zeile == eingangZeile_ && spalte == eingangSpalte_) {
                herkunft = eintritt_;
                stapel_.Leere();
                stapel_.Lege(zeile, spalte, eintritt_);
            }

            const std::uint8_t wert = arbeit_.feld(zeile, spalte);
            if (IstAbzweigung(wert))
                abzweigungen = Plus(abzweigungen, 1);

            const Zug& zug = Zuege[Waehle(wert, zeile, spalte, herkunft)];
            zeile += zug.zeilenSchritt;
            spalte += zug.spaltenSchritt;
            // In a generated maze only the entrance and exit open to the outside, and neither is
            // ever walked through; any other grid must not lead the walk onto stale cells.
            if (!Innen(zeile, spalte))
                WirfBereichsfehler();
            herkunft = zug.neueHerkunft;
            schritt(zug);

            // Back at the junction where the branch just walked began: close it. The stack
            // empties only on coming back into the entrance cell, where the next step refills it.
            if (stapel_.ObenLiegt(zeile, spalte)) {
                arbeit_.feld(zeile, spalte) &= static_cast<std::uint8_t>(~herkunft);
                herkunft = stapel_.Nimm();
            }
        } while (zeile != ausgangZeile_ || spalte != ausgangSpalte_);
        return abzweigungen;
    }

    // The side a walk leaves a cell through: its highest open side other than the one it came in
    // through, or back that one at a dead end. A cell with a choice is a junction to come back
    // to, so it goes on the stack with the side the walk came in through.
    std::uint8_t Waehle(std::uint8_t wert, std::int32_t zeile, std::int32_t spalte, std::uint8_t herkunft)
    {
        const unsigned ausgaenge = wert & 0xFu & ~unsigned{herkunft};
        if (ausgaenge == 0)
            return herkunft;
        if ((ausgaenge & (ausgaenge - 1)) != 0)
            stapel_.Lege(zeile, spalte, herkunft);
        return HoechsterAusgang[ausgaenge];
    }

    bool Innen(std::int32_t zeile, std::int32_t spalte) const
    {
        return static_cast<std::uint32_t>(zeile - 1) < static_cast<std::uint32_t>(laenge_)
               && static_cast<std::uint32_t>(spalte - 1) < static_cast<std::uint32_t>(breite_);
    }

    Feld arbeit_;
    Abzweigstapel stapel_;
    std::int32_t laenge_;
    std::int32_t breite_;
    std::int32_t eingangZeile_;
    std::int32_t eingangSpalte_;
    std::int32_t ausgangZeile_;
    std::int32_t ausgangSpalte_;
    std::uint8_t eintritt_;
};

} // namespace

Suchergebnis SucheWeg(Leinwand& leinwand, const Feld& feld, const Zustand& zustand, int ausgangWahl)
{
    // The redraw also checks the rectangle against the grid's capacity, so the walks can rely on
    // 1 <= Laenge <= 200 and 1 <= Breite <= 250.
    ZeichneIrrgarten(leinwand, feld, zustand.Laenge, zustand.Breite, zustand.Gang);
    leinwand.StiftFarbe(Farben::Rot);

    // Before the labels: an entrance so far off that its centre overflows writes none.
    const Punkt start = Mittelpunkt(zustand.EingangZeile, zustand.EingangSpalte, zustand.Gang);
    const std::uint8_t eintritt = Eintrittsseite(zustand.EingangRichtung);
    Beschrifte(leinwand, eintritt, zustand.EingangZeile, zustand.EingangSpalte, zustand.Gang, "S");
    // The window always has an exit selected. Any other value names no side of the exit cell,
    // so there is no place for "Z"; the walks still run to the stored exit cell.
    if (ausgangWahl >= 0 && ausgangWahl <= 3)
        Beschrifte(leinwand, Richtungen[static_cast<std::size_t>(ausgangWahl)].bit, zustand.AusgangZeile,
                   zustand.AusgangSpalte, zustand.Gang, "Z");

    // Entrance and exit in one cell: the route is that cell alone. A walk would end the moment it
    // came back into the cell, and could step out through one of its openings first, so none is
    // made and no line is drawn.
    if (zustand.EingangZeile == zustand.AusgangZeile && zustand.EingangSpalte == zustand.AusgangSpalte)
        return {.gaenge = 0, .wegzellen = 1};

    // Without a heading there is no side to enter through and none to turn back through.
    if (eintritt == 0)
        WirfBereichsfehler();

    Suchlauf lauf(feld, zustand, eintritt);
    Suchergebnis ergebnis;
    // Each walk closes every branch it explored in vain, so the walks settle on the straight
    // route: after two walks in a row that passed as many junctions as the walk before them,
    // the next walk draws it.
    std::int32_t vorige = 0;
    for (int gleichViele = 0; gleichViele < 2; ++ergebnis.gaenge) {
        const std::int32_t abzweigungen = lauf.Beschneide();
        gleichViele = abzweigungen == vorige ? gleichViele + 1 : 0;
        vorige = abzweigungen;
    }
    ergebnis.wegzellen = lauf.Zeichne(leinwand, start, zustand.Gang);
    ++ergebnis.gaenge;
    return ergebnis;
}
