// SPDX-License-Identifier: GPL-3.0-or-later
#include "wegsuche.h"

#include "core/fehler.h"
#include "core/geometrie.h"
#include "drawing/zeichnung.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::int32_t StapelPlaetze = 3000;

// The junction stack: entry n (counted from 1) lives at index n - 1. Entry 1 is always the
// entrance cell; the higher entries are junctions with the from-side the walk had there.
// Fixed arrays, so that a search allocates nothing.
struct Abzweigstapel {
    std::array<std::int32_t, StapelPlaetze> zeile{};
    std::array<std::int32_t, StapelPlaetze> spalte{};
    std::array<std::int32_t, StapelPlaetze> herkunft{};
    std::int32_t anzahl = 0;

    void Setze(std::int32_t nummer, std::int32_t z, std::int32_t s, std::int32_t h)
    {
        const auto i = static_cast<std::size_t>(nummer - 1);
        zeile[i] = z;
        spalte[i] = s;
        herkunft[i] = h;
    }

    void Lege(std::int32_t z, std::int32_t s, std::int32_t h)
    {
        if (anzahl == StapelPlaetze)
            WirfBereichsfehler();
        ++anzahl;
        Setze(anzahl, z, s, h);
    }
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
        zuege[d.bit] = {d.zeilenSchritt, d.spaltenSchritt,
                        Richtungen[static_cast<std::size_t>(d.gegenteil)].bit};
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
    switch (eingangRichtung) {
    case Oben: return Unten;
    case Rechts: return Links;
    case Unten: return Oben;
    case Links: return Rechts;
    default: return 0;
    }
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

} // namespace

int SucheWeg(Leinwand& leinwand, const Feld& feld, const Zustand& zustand, int ausgangWahl,
             std::int32_t* wegzellen)
{
    Feld arbeit = feld;

    // The redraw also checks the rectangle against the grid's capacity, so the walk below can
    // rely on 1 <= laenge <= 200 and 1 <= breite <= 250.
    ZeichneIrrgarten(leinwand, feld, zustand.Laenge, zustand.Breite, zustand.Gang);
    leinwand.StiftFarbe(Farben::Rot);

    const std::int32_t laenge = zustand.Laenge;
    const std::int32_t breite = zustand.Breite;
    const std::int32_t gang = zustand.Gang;
    const std::int32_t eingangZeile = zustand.EingangZeile;
    const std::int32_t eingangSpalte = zustand.EingangSpalte;
    const std::int32_t ausgangZeile = zustand.AusgangZeile;
    const std::int32_t ausgangSpalte = zustand.AusgangSpalte;

    Punkt punkt = Mittelpunkt(eingangZeile, eingangSpalte, gang);

    const std::uint8_t eintritt = Eintrittsseite(zustand.EingangRichtung);
    Beschrifte(leinwand, eintritt, eingangZeile, eingangSpalte, gang, "S");
    // The window always has an exit selected. Any other value names no side of the exit cell,
    // so there is no place for "Z"; the walks still run to the stored exit cell.
    if (ausgangWahl >= 0 && ausgangWahl <= 3)
        Beschrifte(leinwand, Richtungen[static_cast<std::size_t>(ausgangWahl)].bit, ausgangZeile,
                   ausgangSpalte, gang, "Z");

    // Entrance and exit in one cell: the route is that cell alone. A walk would end the moment it
    // came back into the cell, and could step out through one of its openings first, so none is
    // made and no line is drawn.
    if (eingangZeile == ausgangZeile && eingangSpalte == ausgangSpalte) {
        if (wegzellen)
            *wegzellen = 1;
        return 0;
    }

    // Without a heading there is no side to enter through and none to turn back through.
    if (eintritt == 0)
        WirfBereichsfehler();

    const auto innen = [laenge, breite](std::int32_t z, std::int32_t s) {
        return static_cast<std::uint32_t>(z - 1) < static_cast<std::uint32_t>(laenge)
               && static_cast<std::uint32_t>(s - 1) < static_cast<std::uint32_t>(breite);
    };
    if (!innen(eingangZeile, eingangSpalte))
        WirfBereichsfehler();

    Abzweigstapel stapel;
    std::int32_t abzweigungen = 0;
    std::int32_t stufe = 0;
    int gaenge = 0;
    std::int32_t gezeichnet = 1; // the cells the drawing walk has been in

    // Each walk closes, in the working copy, every branch it explored in vain, so the walks
    // settle on the straight route; the walk after two settled ones draws it.
    while (stufe < 3) {
        const bool zeichnen = stufe == 2;
        const std::int32_t vorige = abzweigungen;
        abzweigungen = 0;
        std::int32_t zeile = eingangZeile;
        std::int32_t spalte = eingangSpalte;
        std::uint8_t herkunft = eintritt;

        for (;;) {
            if (zeile == eingangZeile && spalte == eingangSpalte) {
                herkunft = eintritt;
                stapel.anzahl = 1;
                stapel.Setze(1, eingangZeile, eingangSpalte, eintritt);
            }

            const std::uint8_t wert = arbeit.feld(zeile, spalte);
            if (IstAbzweigung(wert))
                abzweigungen = Plus(abzweigungen, 1);

            const unsigned ausgaenge = wert & 0xFu & ~unsigned{herkunft};
            std::uint8_t richtung = herkunft; // a dead end: turn back
            if (ausgaenge != 0) {
                richtung = HoechsterAusgang[ausgaenge];
                if ((ausgaenge & (ausgaenge - 1)) != 0)
                    stapel.Lege(zeile, spalte, herkunft);
            }

            const Zug& zug = Zuege[richtung];
            zeile += zug.zeilenSchritt;
            spalte += zug.spaltenSchritt;
            // In a generated maze only the entrance and exit open to the outside, and neither is
            // ever walked through; any other grid must not lead the walk onto stale cells.
            if (!innen(zeile, spalte))
                WirfBereichsfehler();
            herkunft = zug.neueHerkunft;

            if (zeichnen) {
                const Punkt neu{Plus(punkt.x, Mal(zug.spaltenSchritt, gang)),
                                Plus(punkt.y, Mal(zug.zeilenSchritt, gang))};
                leinwand.Linie(punkt.x, punkt.y, neu.x, neu.y);
                punkt = neu;
                gezeichnet = Plus(gezeichnet, 1);
            }

            // Back at the junction where the branch just walked began: close it. The stack is
            // never empty here: it drops to 0 only on coming back into the entrance cell, and
            // the next step starts there by refilling entry 1.
            const auto oben = static_cast<std::size_t>(stapel.anzahl - 1);
            if (zeile == stapel.zeile[oben] && spalte == stapel.spalte[oben]) {
                arbeit.feld(zeile, spalte) &= static_cast<std::uint8_t>(~herkunft);
                herkunft = static_cast<std::uint8_t>(stapel.herkunft[oben]);
                --stapel.anzahl;
            }

            if (zeile == ausgangZeile && spalte == ausgangSpalte)
                break;
        }

        ++gaenge;
        if (abzweigungen == vorige || stufe == 2)
            ++stufe;
        else
            stufe = 0;
    }
    if (wegzellen)
        *wegzellen = gezeichnet;
    return gaenge;
}
