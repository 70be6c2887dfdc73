// SPDX-License-Identifier: GPL-3.0-or-later
#include "gehregeln.h"

#include <bit>

// Answers questions about walking from two sources: a cell's side bits in the grid, and the size,
// entrance and exit in the state. The test for an open side and the test for lying inside the maze
// are the base; allowed steps, sets of headings, corridor following and the outer openings are
// built from them. Nothing here changes the grid or the state.
bool OffenNach(std::uint8_t wert, const Richtung& richtung) { return wert <= 15 && (wert & richtung.bit) != 0; }

bool ImIrrgarten(const Zustand& zustand, std::int32_t zeile, std::int32_t spalte)
{
    return zeile >= 1 && zeile <= zustand.Laenge && spalte >= 1 && spalte <= zustand.Breite;
}

bool SchrittErlaubt(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte,
                    const Richtung& richtung)
{
    // The cell itself is read first, so one outside the grid's capacity raises Bereichsfehler. The
    // neighbour is only compared with the maze's size, never read.
    return OffenNach(feld.feld(zeile, spalte), richtung)
           && ImIrrgarten(zustand, Plus(zeile, richtung.zeilenSchritt), Plus(spalte, richtung.spaltenSchritt));
}

unsigned Wege(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte)
{
    unsigned wege = 0;
    for (std::size_t d = 0; d < Richtungen.size(); ++d)
        if (SchrittErlaubt(feld, zustand, zeile, spalte, Richtungen[d]))
            wege |= 1u << d;
    return wege;
}

bool IstEingang(const Zustand& zustand, std::int32_t zeile, std::int32_t spalte)
{
    return zeile == zustand.EingangZeile && spalte == zustand.EingangSpalte;
}

bool IstAusgang(const Zustand& zustand, std::int32_t zeile, std::int32_t spalte)
{
    return zeile == zustand.AusgangZeile && spalte == zustand.AusgangSpalte;
}

std::optional<std::size_t> Weiterweg(const Feld& feld, const Zustand& zustand, std::int32_t zeile,
                                     std::int32_t spalte, std::size_t zurueck)
{
    if (IstEingang(zustand, zeile, spalte) || IstAusgang(zustand, zeile, spalte))
        return std::nullopt;
    // Removes the way back from the set. Entered through the left side (3) with left and right
    // open, 1010 becomes 0010, whose single bit gives heading 1.
    const unsigned weiter = Wege(feld, zustand, zeile, spalte) & ~(1u << zurueck);
    if (std::popcount(weiter) != 1)
        return std::nullopt;
    return static_cast<std::size_t>(std::countr_zero(weiter));
}

std::optional<std::size_t> Eingangsseite(const Zustand& zustand)
{
    // The state stores the heading into the maze as a side bit: 4, down, is heading 2, so the
    // opening is on side 0, up.
    const std::optional<std::size_t> hinein = RichtungMitBit(zustand.EingangRichtung);
    if (!hinein)
        return std::nullopt;
    return Gegenrichtung(*hinein);
}

namespace {

bool NachAussenOffen(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte,
                     std::size_t d)
{
    const Richtung& r = Richtungen[d];
    return OffenNach(feld.feld(zeile, spalte), r)
           && !ImIrrgarten(zustand, Plus(zeile, r.zeilenSchritt), Plus(spalte, r.spaltenSchritt));
}

} // namespace

std::optional<std::size_t> Ausgangsseite(const Feld& feld, const Zustand& zustand)
{
    // A maze without an exit keeps row and column 0; stopping here avoids the grid access, which
    // would throw.
    if (!ImIrrgarten(zustand, zustand.AusgangZeile, zustand.AusgangSpalte))
        return std::nullopt;
    const bool auchEingang = IstEingang(zustand, zustand.AusgangZeile, zustand.AusgangSpalte);
    const std::optional<std::size_t> eingang = Eingangsseite(zustand);
    // Holds the entrance's own side as a fallback while the loop looks for another. With outer
    // openings up and right and the entrance up, side 1 is returned; with only the upper one, the
    // loop ends and side 0 is.
    std::optional<std::size_t> gemeinsam;
    for (std::size_t d = 0; d < Richtungen.size(); ++d) {
        if (!NachAussenOffen(feld, zustand, zustand.AusgangZeile, zustand.AusgangSpalte, d))
            continue;
        if (auchEingang && eingang == d)
            gemeinsam = d;
        else
            return d;
    }
    return gemeinsam;
}
