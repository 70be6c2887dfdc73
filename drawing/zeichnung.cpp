// SPDX-License-Identifier: GPL-3.0-or-later
#include "zeichnung.h"

#include "core/geometrie.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The grid lines a maze's boxes take their corners from, each computed once: line k at
// Gitterlinie(k, gang), for k from 0 up to the first line whose arithmetic overflows. A box
// that needs that line or a later one fails where Zellkasten would fail for it.
class Gitterlinien {
public:
    Gitterlinien(std::int32_t anzahl, std::int32_t gang)
    {
        anzahl = std::min(anzahl, Hoechstens);
        for (heil_ = 0; heil_ <= anzahl; ++heil_) {
            std::int32_t produkt;
            std::int32_t ort;
            if (__builtin_mul_overflow(heil_, gang, &produkt) || __builtin_add_overflow(produkt, Rand, &ort))
                break;
            ort_[static_cast<std::size_t>(heil_)] = ort;
        }
    }

    // Line k, for any k of the grid's rows and columns; 0 where its arithmetic overflows.
    std::int32_t operator[](std::int32_t k) const { return ort_[static_cast<std::size_t>(k)]; }
    // The first line that overflows, past the anzahl given where none does.
    std::int32_t Heil() const { return heil_; }

private:
    // A row or column beyond the grid stops the drawing before its box is needed.
    static constexpr std::int32_t Hoechstens = std::max(Feld::MaxZeilen, Feld::MaxSpalten);
    std::array<std::int32_t, Hoechstens + 1> ort_{};
    std::int32_t heil_ = 0;
};

// The walls of one row at most: its left border and two walls per cell. They go to the picture
// in one call: one line call per wall would cost more than the wall's pixels.
using Wandzeile = std::array<Linienstrecke, 2 * Feld::MaxSpalten + 1>;

// Draws the walls taken so far, then stops the drawing with the failed check's error.
[[noreturn]] void Brich(Leinwand& leinwand, const Wandzeile& waende, std::size_t anzahl, void (*wirf)())
{
    leinwand.Linien(std::span<const Linienstrecke>(waende.data(), anzahl));
    wirf();
    // wirf() does not come back.
    __builtin_unreachable();
}

} // namespace

void LeereBild(Leinwand& leinwand)
{
    leinwand.PinselFarbe(Farben::Weiss);
    leinwand.FuelleRechteck(0, 0, leinwand.Breite(), leinwand.Hoehe());
}

void ZeichneIrrgarten(Leinwand& leinwand, const Feld& feld, std::int32_t laenge, std::int32_t breite,
                      std::int32_t gang)
{
    if (laenge < 1 || breite < 1)
        WirfBereichsfehler();

    leinwand.StiftFarbe(Farben::Gruen);

    // Rows and columns beyond the grid fail at their first cell, once the cells before them are
    // drawn: the loops below stay free of the checks.
    const std::int32_t zeilen = std::min(laenge, Feld::MaxZeilen);
    const std::int32_t spalten = std::min(breite, Feld::MaxSpalten);
    const Gitterlinien linie(std::max(zeilen, spalten), gang);
    const std::int32_t heil = linie.Heil();
    Wandzeile waende;
    std::size_t n = 0;
    const auto zeichne = [&] {
        leinwand.Linien(std::span<const Linienstrecke>(waende.data(), n));
        n = 0;
    };

    // Cell (r, c)'s box spans lines c - 1 to c across and r - 1 to r down.
    for (std::int32_t c = 1; c <= spalten; ++c) {
        if ((feld.feld(1, c) & Oben) == 0) {
            if (c >= heil)
                Brich(leinwand, waende, n, WirfUeberlauf);
            waende[n++] = {linie[c - 1], linie[0], linie[c], linie[0]};
        }
    }
    zeichne();
    if (breite > spalten)
        WirfBereichsfehler();

    // Each cell draws its right wall and its bottom wall, both starting at its bottom-right
    // corner. The sets are whole values: 16 and above draw nothing.
    for (std::int32_t r = 1; r <= zeilen; ++r) {
        if (feld.feld(r, 1) < Links) {
            if (r >= heil)
                WirfUeberlauf();
            waende[n++] = {linie[0], linie[r - 1], linie[0], linie[r]};
        }
        // Every box of the row from this column on overflows.
        const std::int32_t grenze = r < heil ? heil : 0;
        const std::int32_t oben = linie[r - 1];
        const std::int32_t unten = linie[r];
        for (std::int32_t c = 1; c <= spalten; ++c) {
            // Whether a cell has a wall is as good as random: the walls are taken without a
            // branch, each written and counted only if it is there.
            const unsigned v = feld.feld(r, c);
            const unsigned wand = v < 16 ? ~v : 0u;
            const unsigned rechteWand = (wand / Rechts) & 1u;
            const unsigned untereWand = (wand / Unten) & 1u;
            if (c >= grenze && (rechteWand | untereWand) != 0)
                Brich(leinwand, waende, n, WirfUeberlauf);
            const std::int32_t links = linie[c - 1];
            const std::int32_t rechts = linie[c];
            waende[n] = {rechts, unten, rechts, oben};
            n += rechteWand;
            waende[n] = {rechts, unten, links, unten};
            n += untereWand;
        }
        zeichne();
    }
    if (laenge > zeilen)
        WirfBereichsfehler();
}
