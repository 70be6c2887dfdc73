// SPDX-License-Identifier: GPL-3.0-or-later
#include "invarianten.h"

#include <deque>
#include <sstream>

namespace {

// Builds grids from literal values, checks finished mazes and finds routes through them. A cell's
// value is a set of side bits; Richtungen gives each side its bit, its step and the index of its
// opposite. The check first compares every cell with its neighbours and counts passages, and
// floods the grid only when that count fits a tree. The route search floods in the same way but
// keeps predecessors. Cells count from 1, so both turn them into vector indices by (row - 1) *
// width + column - 1.
bool Innen(std::int32_t r, std::int32_t c, std::int32_t laenge, std::int32_t breite)
{
    return r >= 1 && r <= laenge && c >= 1 && c <= breite;
}

// The outward bit that a selection opens in cell (r, c), or 0.
std::uint8_t Oeffnungsbit(int wahl, std::int32_t r, std::int32_t c, std::int32_t zeile, std::int32_t spalte)
{
    // The range test also guards the index into Richtungen below.
    if (wahl < 0 || wahl > 3 || r != zeile || c != spalte)
        return 0;
    return Richtungen[static_cast<std::size_t>(wahl)].bit;
}

} // namespace

Feld Gitter(const std::vector<std::vector<int>>& zeilen)
{
    Feld feld;
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (std::size_t c = 0; c < zeilen[r].size(); ++c)
            feld.feld(static_cast<std::int32_t>(r + 1), static_cast<std::int32_t>(c + 1))
                = static_cast<std::uint8_t>(zeilen[r][c]);
    return feld;
}

testing::AssertionResult IstFertigerIrrgarten(const Feld& feld, std::int32_t laenge, std::int32_t breite,
                                              const Zustand& z, int eingangWahl, int ausgangWahl)
{
    // Gathers the faults of the whole grid; if it is still empty at the end, the maze passes.
    std::ostringstream fehler;
    long passagen = 0;
    for (std::int32_t r = 1; r <= laenge; ++r) {
        for (std::int32_t c = 1; c <= breite; ++c) {
            const std::uint8_t v = feld.feld(r, c);
            // A 1 x 1 maze is exempt, as its only cell is 0 when no opening is selected.
            if (laenge * breite >= 2 && (v < 1 || v > 15))
                fehler << "value " << int(v) << " at (" << r << ", " << c << "); ";
            // Entrance and exit may share a cell, so their bits are joined.
            const std::uint8_t erlaubtAussen = Oeffnungsbit(eingangWahl, r, c, z.EingangZeile, z.EingangSpalte)
                                               | Oeffnungsbit(ausgangWahl, r, c, z.AusgangZeile, z.AusgangSpalte);
            for (const Richtung& d : Richtungen) {
                const std::int32_t nr = r + d.zeilenSchritt;
                const std::int32_t nc = c + d.spaltenSchritt;
                const bool offen = (v & d.bit) != 0;
                if (Innen(nr, nc, laenge, breite)) {
                    const bool zurueck = (feld.feld(nr, nc) & Richtungen[static_cast<std::size_t>(d.gegenteil)].bit) != 0;
                    if (offen != zurueck)
                        fehler << "(" << r << ", " << c << ") and (" << nr << ", " << nc << ") disagree; ";
                    if (offen)
                        ++passagen;
                } else if (offen != ((erlaubtAussen & d.bit) != 0)) {
                    // Reports a selected opening that is missing as well as one that nobody
                    // selected.
                    fehler << "border side " << int(d.bit) << " of (" << r << ", " << c << ") is "
                           << (offen ? "open" : "closed") << "; ";
                }
            }
        }
    }
    // Each passage was counted from both of its cells: 3 passages in a 2 x 2 maze give 6.
    passagen /= 2;
    if (passagen != long{laenge} * breite - 1)
        fehler << passagen << " inner passages instead of " << long{laenge} * breite - 1 << "; ";
    // R*C - 1 passages that reach every cell form a spanning tree: no loop, nothing cut off.
    if (passagen == long{laenge} * breite - 1) {
        std::vector<bool> erreicht(static_cast<std::size_t>(laenge * breite), false);
        std::deque<Zelle> offen{{1, 1}};
        erreicht[0] = true;
        long anzahl = 1;
        while (!offen.empty()) {
            const Zelle z0 = offen.front();
            offen.pop_front();
            for (const Richtung& d : Richtungen) {
                const Zelle n{z0.zeile + d.zeilenSchritt, z0.spalte + d.spaltenSchritt};
                // Innen has to come first: it keeps the flood from leaving through the entrance or
                // exit to a cell without an index.
                if (!Innen(n.zeile, n.spalte, laenge, breite) || (feld.feld(z0.zeile, z0.spalte) & d.bit) == 0)
                    continue;
                auto i = static_cast<std::size_t>((n.zeile - 1) * breite + (n.spalte - 1));
                if (!erreicht[i]) {
                    // Marked when queued, not when taken out, so no cell is counted twice.
                    erreicht[i] = true;
                    ++anzahl;
                    offen.push_back(n);
                }
            }
        }
        // The right number of passages is not enough: in a 2 x 3 maze, a loop of 4 on the left and
        // 1 joining the last column make 5, yet only 4 cells are reached.
        if (anzahl != long{laenge} * breite)
            fehler << "only " << anzahl << " cells reachable; ";
    }
    const std::string text = fehler.str();
    if (text.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << laenge << " x " << breite << " (sides " << eingangWahl << ", "
                                       << ausgangWahl << "): " << text.substr(0, 600);
}

// Both ends must lie inside the rectangle, as they are indexed unchecked. If the grid has loops,
// the result is a shortest route.
std::vector<Zelle> WegDurchBreitensuche(const Feld& feld, std::int32_t laenge, std::int32_t breite,
                                        Zelle von, Zelle nach)
{
    const auto index = [breite](Zelle z) { return static_cast<std::size_t>((z.zeile - 1) * breite + (z.spalte - 1)); };
    std::vector<Zelle> vorgaenger(static_cast<std::size_t>(laenge * breite), Zelle{});
    std::vector<bool> erreicht(vorgaenger.size(), false);
    std::deque<Zelle> offen{von};
    erreicht[index(von)] = true;
    while (!offen.empty()) {
        const Zelle z = offen.front();
        offen.pop_front();
        if (z == nach)
            break;
        for (const Richtung& d : Richtungen) {
            const Zelle n{z.zeile + d.zeilenSchritt, z.spalte + d.spaltenSchritt};
            if (!Innen(n.zeile, n.spalte, laenge, breite) || (feld.feld(z.zeile, z.spalte) & d.bit) == 0
                || erreicht[index(n)])
                continue;
            erreicht[index(n)] = true;
            vorgaenger[index(n)] = z;
            offen.push_back(n);
        }
    }
    // Without this, the walk back would follow the default predecessor (0, 0), which has no index.
    if (!erreicht[index(nach)])
        return {};
    std::vector<Zelle> weg{nach};
    // Collects the route backwards, so it is reversed on return; if both ends are the same cell,
    // the route is that one cell.
    while (!(weg.back() == von))
        weg.push_back(vorgaenger[index(weg.back())]);
    return {weg.rbegin(), weg.rend()};
}
