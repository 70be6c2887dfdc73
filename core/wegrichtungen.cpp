// SPDX-License-Identifier: GPL-3.0-or-later
#include "wegrichtungen.h"

#include "gehregeln.h"

#include <algorithm>
#include <cstdint>

// Finds a shortest route through the maze and condenses it into runs. The search notes for each
// cell the heading that first reached it; following these notes back from the exit gives the route
// in reverse, so it is turned round at the end. Abschnitte works on such a list alone, without the
// grid.
std::vector<std::size_t> Wegrichtungen(const Feld& feld, const Zustand& zustand)
{
    // Must come before any use of index: a row or column of 0, as a side without an opening leaves
    // it, would wrap to a huge offset.
    if (!ImIrrgarten(zustand, zustand.EingangZeile, zustand.EingangSpalte)
        || !ImIrrgarten(zustand, zustand.AusgangZeile, zustand.AusgangSpalte))
        return {};
    const auto breite = static_cast<std::size_t>(zustand.Breite);
    // Rows and columns count from 1: with breite 5, row 2, column 3 gives 1 * 5 + 2 = 7.
    const auto index = [breite](std::int32_t zeile, std::int32_t spalte) {
        return static_cast<std::size_t>(zeile - 1) * breite + static_cast<std::size_t>(spalte - 1);
    };
    // A breadth-first search by the walk's rules; each cell remembers the heading it was
    // reached by, so the route is read back from the exit.
    constexpr std::uint8_t Unerreicht = 0xff;
    std::vector<std::uint8_t> herkunft(static_cast<std::size_t>(zustand.Laenge) * breite, Unerreicht);
    struct Zelle {
        std::int32_t zeile, spalte;
    };
    std::vector<Zelle> warteschlange{{zustand.EingangZeile, zustand.EingangSpalte}};
    // 4 marks the start, which no step led to, and ends the walk back.
    herkunft[index(zustand.EingangZeile, zustand.EingangSpalte)] = 4;
    for (std::size_t i = 0; i < warteschlange.size(); ++i) {
        // A copy, as push_back below may move the queue's elements.
        const Zelle hier = warteschlange[i];
        if (hier.zeile == zustand.AusgangZeile && hier.spalte == zustand.AusgangSpalte)
            break;
        for (std::size_t d = 0; d < Richtungen.size(); ++d) {
            const Richtung& r = Richtungen[d];
            if (!SchrittErlaubt(feld, zustand, hier.zeile, hier.spalte, r))
                continue;
            const Zelle dort{hier.zeile + r.zeilenSchritt, hier.spalte + r.spaltenSchritt};
            std::uint8_t& gekommen = herkunft[index(dort.zeile, dort.spalte)];
            // The first arrival is a shortest one, so later ones must not overwrite it.
            if (gekommen != Unerreicht)
                continue;
            gekommen = static_cast<std::uint8_t>(d);
            warteschlange.push_back(dort);
        }
    }
    std::vector<std::size_t> weg;
    Zelle hier{zustand.AusgangZeile, zustand.AusgangSpalte};
    if (herkunft[index(hier.zeile, hier.spalte)] == Unerreicht)
        return {};
    for (std::uint8_t d = herkunft[index(hier.zeile, hier.spalte)]; d != 4; d = herkunft[index(hier.zeile, hier.spalte)]) {
        weg.push_back(d);
        hier.zeile -= Richtungen[d].zeilenSchritt;
        hier.spalte -= Richtungen[d].spaltenSchritt;
    }
    std::reverse(weg.begin(), weg.end());
    return weg;
}

std::vector<Abschnitt> Abschnitte(const std::vector<std::size_t>& richtungen)
{
    std::vector<Abschnitt> abschnitte;
    for (const std::size_t richtung : richtungen) {
        // Headings 1, 1, 2 become {2, 1}, {1, 2}; a new section starts at 0 because its first step
        // is counted below.
        if (abschnitte.empty() || abschnitte.back().richtung != richtung)
            abschnitte.push_back({0, richtung});
        ++abschnitte.back().schritte;
    }
    return abschnitte;
}
