// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator.h"

#include "support/invarianten.h"
#include "support/skript_zufall.h"
#include "support/zaehlende_allokation.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Side numbers as BaueIrrgarten takes them, which are also the indices into Richtungen. They are
// not the side bits Oben, Rechts, Unten and Links (1, 2, 4, 8), hence the underscore.
constexpr int Oben_ = 0, Rechts_ = 1, Unten_ = 2, Links_ = 3, Keine = -1;
// The corridor size, which the generator only keeps in the state.
constexpr std::int32_t Gang = 9;

std::vector<int> Zeile(const Feld& feld, std::int32_t r, std::int32_t breite)
{
    std::vector<int> werte;
    for (std::int32_t c = 1; c <= breite; ++c)
        werte.push_back(feld.feld(r, c));
    return werte;
}

std::vector<int> Spalte(const Feld& feld, std::int32_t c, std::int32_t laenge)
{
    std::vector<int> werte;
    for (std::int32_t r = 1; r <= laenge; ++r)
        werte.push_back(feld.feld(r, c));
    return werte;
}

// Fills the full capacity and not just a maze's rectangle, so that tests can also see what happens
// to the cells outside it.
Feld GefuelltMit(std::uint8_t wert)
{
    Feld feld;
    for (std::int32_t r = 1; r <= Feld::MaxZeilen; ++r)
        for (std::int32_t c = 1; c <= Feld::MaxSpalten; ++c)
            feld.feld(r, c) = wert;
    return feld;
}

} // namespace

TEST(BaueIrrgarten, WorkedThreeByThreeExample)
{
    Feld feld;
    Zustand zustand;
    // The walk starts at (1, 1) and goes right, down, down, right, up, up to the dead end (1, 3).
    // The hunt then passes (2, 3) and (3, 3), which have no free neighbour, and wraps to (1, 1),
    // from where two carves down finish the maze. Cell (1, 1) ends as 2 (right) + 4 (down) + 1
    // (entrance at the top) = 7.
    SkriptZufall zufall({0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0});
    BaueIrrgarten(feld, 3, 3, Gang, Oben_, Unten_, zufall, zustand);

    EXPECT_EQ(Zeile(feld, 1, 3), (std::vector<int>{7, 12, 4}));
    EXPECT_EQ(Zeile(feld, 2, 3), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(Zeile(feld, 3, 3), (std::vector<int>{5, 3, 9}));
    EXPECT_EQ(zustand.EingangZeile, 1);
    EXPECT_EQ(zustand.EingangSpalte, 1);
    EXPECT_EQ(zustand.EingangRichtung, 4);
    EXPECT_EQ(zustand.AusgangZeile, 3);
    EXPECT_EQ(zustand.AusgangSpalte, 1);
    // Start row, start column, eight carves with their candidate counts, entrance, exit.
    EXPECT_EQ(zufall.grenzen, (std::vector<int>{3, 3, 2, 2, 3, 2, 1, 1, 1, 1, 3, 3}));
}

TEST(BaueIrrgarten, MakesOneDrawPerCarveAndPerSelectedSide)
{
    // The count is two draws for the start cell, one for each cell after the first, and one for
    // each side that is selected. For 30 x 50 that is 2 + 1499 + 2 = 1503. A carve with a single
    // candidate draws too, and a side number such as 7 counts as no side.
    struct Fall {
        std::int32_t laenge, breite;
        int eingang, ausgang;
        std::size_t ziehungen;
    };
    const Fall faelle[] = {
        {30, 50, Oben_, Unten_, 1503}, {30, 50, Keine, Keine, 1501}, {30, 50, Links_, 7, 1502},
        {1, 1, Keine, Keine, 2},       {1, 1, Oben_, Oben_, 4},       {1, 2, Rechts_, Keine, 4},
        {200, 250, Oben_, Links_, 50003},
    };
    for (const Fall& f : faelle) {
        Feld feld;
        Zustand zustand;
        ZaehlZufall zufall(f.laenge * 1000 + f.breite);
        BaueIrrgarten(feld, f.laenge, f.breite, Gang, f.eingang, f.ausgang, zufall, zustand);
        EXPECT_EQ(zufall.ziehungen, f.ziehungen) << f.laenge << " x " << f.breite;
    }
}

TEST(BaueIrrgarten, CorridorsOneCellWide)
{
    Feld feld;
    Zustand zustand;
    SkriptZufall zufall;
    BaueIrrgarten(feld, 1, 6, Gang, Keine, Keine, zufall, zustand);
    // A maze one cell wide has just one possible corridor, so the cells do not depend on the
    // draws: 2 at the left end, 2 + 8 = 10 in between, 8 at the right end. That is why the next
    // case can use a real random source.
    EXPECT_EQ(Zeile(feld, 1, 6), (std::vector<int>{2, 10, 10, 10, 10, 8}));

    Uhrzufall echt(3);
    BaueIrrgarten(feld, 5, 1, Gang, Keine, Keine, echt, zustand);
    EXPECT_EQ(Spalte(feld, 1, 5), (std::vector<int>{4, 5, 5, 5, 1}));
    EXPECT_EQ(zustand, (Zustand{.Laenge = 5, .Breite = 1, .Gang = Gang})) << "no side selected, so no opening";

    BaueIrrgarten(feld, 1, 1, Gang, Oben_, Unten_, echt, zustand);
    EXPECT_EQ(feld.feld(1, 1), 5);
    BaueIrrgarten(feld, 1, 1, Gang, Oben_, Oben_, echt, zustand);
    // Opening the same side twice leaves the bit set once: 1, not 2.
    EXPECT_EQ(feld.feld(1, 1), 1);
    // A cell of a one-row maze takes openings on two different sides.
    SkriptZufall zweiSeiten({0, 0, 0, 0, 0, 0, 2, 2});
    // After two draws for the start and four for the carves, the last two draws of 2 put both
    // openings on column 3, which becomes 10 + 1 + 4 = 15.
    BaueIrrgarten(feld, 1, 5, Gang, Unten_, Oben_, zweiSeiten, zustand);
    EXPECT_EQ(Zeile(feld, 1, 5), (std::vector<int>{2, 10, 15, 10, 8}));
}

TEST(BaueIrrgarten, OpeningsSetTheirBitAndTheEntranceHeading)
{
    // The heading is the bit of the side one walks towards on entering, opposite the side that is
    // opened: an entrance at the top (bit 1) is entered downwards (4), one on the left (8) to the
    // right (2).
    struct Fall {
        int wahl;
        std::int32_t richtung;
        std::uint8_t bit;
    };
    const Fall faelle[] = {{Oben_, 4, Oben}, {Rechts_, 8, Rechts}, {Unten_, 1, Unten}, {Links_, 2, Links}};
    for (const Fall& f : faelle) {
        Feld feld;
        Zustand zustand;
        Uhrzufall zufall(static_cast<std::uint64_t>(f.wahl));
        BaueIrrgarten(feld, 7, 9, Gang, f.wahl, f.wahl, zufall, zustand);
        EXPECT_EQ(zustand.EingangRichtung, f.richtung);
        EXPECT_TRUE(feld.feld(zustand.EingangZeile, zustand.EingangSpalte) & f.bit);
        EXPECT_TRUE(feld.feld(zustand.AusgangZeile, zustand.AusgangSpalte) & f.bit);
        EXPECT_TRUE(IstFertigerIrrgarten(feld, 7, 9, zustand, f.wahl, f.wahl));
    }

    // Entrance "Oben" drawn at column 1 and exit "Links" drawn at row 1: the corner cell opens twice.
    Feld feld;
    Zustand zustand;
    SkriptZufall nullen;
    BaueIrrgarten(feld, 3, 3, Gang, Oben_, Links_, nullen, zustand);
    EXPECT_EQ(feld.feld(1, 1) & (Oben | Links), Oben | Links);
    EXPECT_TRUE(IstFertigerIrrgarten(feld, 3, 3, zustand, Oben_, Links_));

    // Both on the same side at the same place: one opening, and the same cell as with one.
    Feld einzeln;
    Zustand z1;
    // Ten draws are used up by the start cell and the eight carves, so the eleventh places the
    // entrance, here on column 2. The second script adds a twelfth draw that puts the exit on the
    // same column.
    SkriptZufall a({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    BaueIrrgarten(einzeln, 3, 3, Gang, Oben_, Keine, a, z1);
    Feld doppelt;
    Zustand z2;
    SkriptZufall b({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    BaueIrrgarten(doppelt, 3, 3, Gang, Oben_, Oben_, b, z2);
    EXPECT_EQ(einzeln, doppelt);
    EXPECT_EQ(z2.AusgangSpalte, z2.EingangSpalte);
}

// The state describes the maze just built and nothing of the one before: its size, its corridor
// size, and 0 for the values of a side without an opening.
TEST(BaueIrrgarten, WritesTheWholeStateOfTheNewMaze)
{
    // The expected values stand in the order rows, columns, corridor size, entrance row, column
    // and heading, exit row and column. An opening on the right has its column fixed by the side,
    // so a draw of 0 gives row 1, column 6.
    struct Fall {
        int eingang, ausgang;
        Zustand erwartet;
    };
    // With draws of 0, an opening falls on the first row or column of its side.
    const Fall faelle[] = {
        {Keine, Keine, {4, 6, 5, 0, 0, 0, 0, 0}},
        {Rechts_, Keine, {4, 6, 5, 1, 6, Links, 0, 0}},
        {Keine, Unten_, {4, 6, 5, 0, 0, 0, 4, 1}},
        {Links_, Oben_, {4, 6, 5, 1, 1, Rechts, 1, 1}},
    };
    for (const Fall& f : faelle) {
        Feld feld;
        Zustand zustand{7, 8, 9, 3, 8, Unten, 7, 2}; // as a 7 x 8 maze before left it
        SkriptZufall nullen;
        BaueIrrgarten(feld, 4, 6, 5, f.eingang, f.ausgang, nullen, zustand);
        EXPECT_EQ(zustand, f.erwartet) << "sides " << f.eingang << " / " << f.ausgang;
    }
}

// Stale cells left by the previous, differently shaped maze must neither block nor attract
// the walk, so each sweep builds all its mazes in one grid that starts full of 255. A sweep
// runs one dimension through every count, against a few counts of the other, with openings
// on the sides across it.
TEST(BaueIrrgarten, InvariantsHoldForEveryRowAndEveryColumnCount)
{
    // The last count in quer is the full capacity of the other dimension, so each sweep ends with
    // a 200 x 250 maze.
    struct Durchlauf {
        const char* name;
        bool zeilen; // rows run through every count, else the columns
        std::int32_t bis;
        std::array<std::int32_t, 5> quer;
        int eingang;
        int ausgang;
        std::uint64_t saat;
    };
    const Durchlauf laeufe[] = {
        {"every row count", true, Feld::MaxZeilen, {1, 2, 3, 13, 250}, Oben_, Unten_, 2026},
        {"every column count", false, Feld::MaxSpalten, {1, 2, 3, 11, 200}, Links_, Rechts_, 2027},
    };
    for (const Durchlauf& lauf : laeufe) {
        SCOPED_TRACE(lauf.name);
        Feld feld = GefuelltMit(0xFF);
        Zustand zustand;
        Uhrzufall zufall(lauf.saat);
        for (std::int32_t n = 1; n <= lauf.bis; ++n) {
            for (std::int32_t m : lauf.quer) {
                const std::int32_t r = lauf.zeilen ? n : m;
                const std::int32_t c = lauf.zeilen ? m : n;
                BaueIrrgarten(feld, r, c, Gang, lauf.eingang, lauf.ausgang, zufall, zustand);
                ASSERT_TRUE(IstFertigerIrrgarten(feld, r, c, zustand, lauf.eingang, lauf.ausgang))
                    << r << " x " << c;
            }
        }
    }
}

TEST(BaueIrrgarten, InvariantsHoldForEveryPairOfSides)
{
    // The side numbers run from -1 to 4, so the values just outside 0 to 3 are paired with the
    // real sides as well. Sizes below 100 cells are built eight times per pair, as one random maze
    // covers little there; the large ones are built once to keep the test short.
    const std::pair<std::int32_t, std::int32_t> groessen[] = {
        {1, 1}, {1, 250}, {200, 1}, {200, 250}, {2, 2}, {1, 5}, {6, 1}, {7, 9}, {157, 213}};
    Uhrzufall zufall(7);
    for (const auto& [r, c] : groessen) {
        for (int eingang = -1; eingang <= 4; ++eingang) {
            for (int ausgang = -1; ausgang <= 4; ++ausgang) {
                for (int wiederholung = 0; wiederholung < (r * c < 100 ? 8 : 1); ++wiederholung) {
                    Feld feld;
                    Zustand zustand;
                    BaueIrrgarten(feld, r, c, Gang, eingang, ausgang, zufall, zustand);
                    ASSERT_TRUE(IstFertigerIrrgarten(feld, r, c, zustand, eingang, ausgang));
                }
            }
        }
    }
}

TEST(BaueIrrgarten, LeavesCellsOutsideTheRectangleAlone)
{
    Feld feld;
    Zustand zustand;
    Uhrzufall zufall(11);
    BaueIrrgarten(feld, 30, 50, Gang, Oben_, Unten_, zufall, zustand);
    // The copy is taken between the two builds. Outside 10 x 10 the second build must keep both
    // the rest of the 30 x 50 maze and the zeros around it.
    const Feld gross = feld;
    BaueIrrgarten(feld, 10, 10, Gang, Rechts_, Links_, zufall, zustand);
    EXPECT_TRUE(IstFertigerIrrgarten(feld, 10, 10, zustand, Rechts_, Links_));
    for (std::int32_t r = 1; r <= Feld::MaxZeilen; ++r)
        for (std::int32_t c = 1; c <= Feld::MaxSpalten; ++c)
            if (r > 10 || c > 10) {
                ASSERT_EQ(feld.feld(r, c), gross.feld(r, c)) << r << ", " << c;
            }
}

TEST(BaueIrrgarten, RefusesSizesOutsideTheCapacityBeforeAnyDraw)
{
    // Clearing runs row by row and stops at the first cell beyond the capacity. With 201 rows of
    // 5, the 200 valid rows are already 0; with 251 columns, only the 250 cells of row 1 are. A
    // count of 0 or less clears nothing but must be refused all the same.
    struct Fall {
        std::int32_t laenge, breite;
        std::int32_t geloeschteZeilen, geloeschteSpalten; // the rectangle cleared before the error
    };
    const Fall faelle[] = {{201, 5, 200, 5}, {3, 251, 1, 250}, {0, 5, 0, 0}, {5, 0, 0, 0}, {-1, -1, 0, 0}};
    for (const Fall& f : faelle) {
        // The fill differs from 0, so a cleared cell can be told from an untouched one.
        Feld feld = GefuelltMit(0x55);
        // Eight different values, so that a change to a single member shows.
        Zustand zustand{1, 2, 3, 4, 5, 6, 7, 8};
        const Zustand vorher = zustand;
        SkriptZufall zufall;
        EXPECT_THROW(BaueIrrgarten(feld, f.laenge, f.breite, Gang, Oben_, Unten_, zufall, zustand), Bereichsfehler);
        EXPECT_EQ(zufall.ziehungen, 0u);
        EXPECT_EQ(zustand, vorher);
        for (std::int32_t r = 1; r <= Feld::MaxZeilen; ++r)
            for (std::int32_t c = 1; c <= Feld::MaxSpalten; ++c)
                ASSERT_EQ(feld.feld(r, c), (r <= f.geloeschteZeilen && c <= f.geloeschteSpalten) ? 0 : 0x55)
                    << f.laenge << " x " << f.breite << " at " << r << ", " << c;
    }
}

TEST(BaueIrrgarten, AllocatesNothing)
{
    Feld feld;
    Zustand zustand;
    Uhrzufall zufall(5);
    // Created after the grid and the random source, so that just the two builds lie between its
    // construction and the check.
    Allokationszaehler zaehler;
    BaueIrrgarten(feld, 200, 250, Gang, Oben_, Unten_, zufall, zustand);
    BaueIrrgarten(feld, 157, 213, Gang, Links_, Rechts_, zufall, zustand);
    EXPECT_EQ(zaehler.Anzahl(), 0u);
}

namespace {

// The hunt as plainly described: step through the cells in column order until one is reached,
// test it, and go on. The generator skips work; it must stop at the very same cells.
void SchlichterIrrgarten(Feld& feld, std::int32_t laenge, std::int32_t breite, Zufall& zufall)
{
    for (std::int32_t r = 1; r <= laenge; ++r)
        for (std::int32_t c = 1; c <= breite; ++c)
            feld.feld(r, c) = 0;
    // The draws must come in the generator's order, row before column and then one per carve with
    // the same bound, or equal seeds would no longer give comparable mazes.
    std::int32_t r = 1 + zufall.Zahl(laenge);
    std::int32_t c = 1 + zufall.Zahl(breite);
    // A cell value of 0 means not yet reached. The start cell still reads 0 here, but in a maze of
    // more than one cell it has a free neighbour and gets its first bit with the first carve.
    for (std::int32_t rest = laenge * breite - 1; rest > 0;) {
        std::vector<int> kandidaten;
        // The number drawn is an index into this list, so the order top, right, bottom, left
        // decides which way a draw leads.
        for (int d = 0; d < 4; ++d) {
            const Richtung& richtung = Richtungen[static_cast<std::size_t>(d)];
            const std::int32_t nr = r + richtung.zeilenSchritt;
            const std::int32_t nc = c + richtung.spaltenSchritt;
            if (nr >= 1 && nr <= laenge && nc >= 1 && nc <= breite && feld.feld(nr, nc) == 0)
                kandidaten.push_back(d);
        }
        if (kandidaten.empty()) {
            // Goes down the column, then to the top of the next, and from the last cell back to
            // (1, 1). It moves at least one step, since the current cell is itself a reached one.
            // The cell it stops at may have no free neighbour either, in which case the outer loop
            // comes back here. While cells are left, some reached cell borders a free one, so the
            // search ends.
            do {
                if (r < laenge)
                    ++r;
                else {
                    r = 1;
                    c = c < breite ? c + 1 : 1;
                }
            } while (feld.feld(r, c) == 0);
            continue;
        }
        const Richtung& d = Richtungen[static_cast<std::size_t>(kandidaten[static_cast<std::size_t>(
            zufall.Zahl(static_cast<int>(kandidaten.size())))])];
        // A passage is stored in both cells it joins: a step to the right sets 2 here and, after
        // the move, 8 in the cell entered.
        feld.feld(r, c) |= d.bit;
        r += d.zeilenSchritt;
        c += d.spaltenSchritt;
        feld.feld(r, c) |= Richtungen[static_cast<std::size_t>(d.gegenteil)].bit;
        --rest;
    }
}

} // namespace

TEST(BaueIrrgarten, HuntStopsWhereAPlainHuntStops)
{
    const std::pair<std::int32_t, std::int32_t> groessen[] = {{2, 2}, {3, 40}, {40, 3}, {17, 23},
                                                              {157, 213}, {200, 250}};
    for (const auto& [r, c] : groessen) {
        // Mazes of more than 10000 cells get 3 seeds, the smaller ones 40.
        for (std::uint64_t saat = 0; saat < (r * c > 10000 ? 3u : 40u); ++saat) {
            Feld schnell;
            Feld schlicht;
            Zustand zustand;
            // Two sources with one seed give the same draws only as long as both sides ask for the
            // same bounds in the same order. A hunt that stopped at another cell would carve
            // elsewhere, and the grids would differ.
            Uhrzufall a(saat);
            Uhrzufall b(saat);
            // No side is selected, because the plain version makes no openings.
            BaueIrrgarten(schnell, r, c, Gang, -1, -1, a, zustand);
            SchlichterIrrgarten(schlicht, r, c, b);
            ASSERT_EQ(schnell, schlicht) << r << " x " << c << ", seed " << saat;
        }
    }
}
