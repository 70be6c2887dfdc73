// SPDX-License-Identifier: GPL-3.0-or-later
// The number of cells on the route that the search draws, against a breadth-first search of the
// same maze.
#include "search/wegsuche.h"

#include "core/generator.h"
#include "support/aufzeichnende_leinwand.h"
#include "support/invarianten.h"

#include <gtest/gtest.h>

#include <sstream>

// Builds 192 mazes, from four sizes, sixteen pairs of sides and three seeds, and compares the
// count SucheWeg writes through its last argument with the length of the breadth-first route. Both
// include the entrance and exit cells, so a route of n cells has n - 1 moves.
TEST(Weglaenge, IsTheNumberOfCellsOnTheShortestRouteForEverySideAndSize)
{
    struct Groesse {
        std::int32_t laenge, breite;
    };
    for (const Groesse g : {Groesse{2, 2}, Groesse{2, 9}, Groesse{10, 10}, Groesse{31, 17}}) {
        for (int eingangWahl = 0; eingangWahl < 4; ++eingangWahl) {
            for (int ausgangWahl = 0; ausgangWahl < 4; ++ausgangWahl) {
                for (std::uint64_t saat = 1; saat <= 3; ++saat) {
                    std::ostringstream fall;
                    fall << g.laenge << " x " << g.breite << ", sides " << eingangWahl << " / " << ausgangWahl
                         << ", seed " << saat;
                    SCOPED_TRACE(fall.str());
                    Feld feld;
                    Zustand z;
                    // The sides add 0 to 15 and the seed steps by 100, so no two cases of one size
                    // share a generator seed: seed 1 with sides 2 / 3 gives 111.
                    Uhrzufall zufall(saat * 100 + static_cast<std::uint64_t>(eingangWahl * 4 + ausgangWahl));
                    BaueIrrgarten(feld, g.laenge, g.breite, eingangWahl, ausgangWahl, zufall, z);
                    z.Laenge = g.laenge;
                    z.Breite = g.breite;
                    z.Gang = 9;
                    const std::vector<Zelle> weg = WegDurchBreitensuche(
                        feld, g.laenge, g.breite, {z.EingangZeile, z.EingangSpalte}, {z.AusgangZeile, z.AusgangSpalte});
                    // An empty route ends the whole test here, skipping the remaining mazes.
                    ASSERT_FALSE(weg.empty());

                    AufzeichnendeLeinwand leinwand;
                    // No route has -1 cells, so a search that leaves this unwritten fails the
                    // comparison.
                    std::int32_t zellen = -1;
                    SucheWeg(leinwand, feld, z, ausgangWahl, &zellen);
                    EXPECT_EQ(zellen, static_cast<std::int32_t>(weg.size()));
                }
            }
        }
    }
}
