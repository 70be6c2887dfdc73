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

// Whether cell value v has a right or a bottom wall: the sets are whole values, 16 and above
// draw nothing.
bool HatWand(std::uint8_t v) { return v < 16 && (v & (Rechts | Unten)) != (Rechts | Unten); }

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
    // Cell (r, c)'s box spans lines c - 1 to c across and r - 1 to r down; the cells from
    // column heil on overflow.
    const std::int32_t heileSpalten = std::min(spalten, heil - 1);
    std::array<Linienstrecke, Feld::MaxSpalten> oberRand;
    std::size_t n = 0;
    for (std::int32_t c = 1; c <= heileSpalten; ++c)
        if ((feld.feld(1, c) & Oben) == 0)
            oberRand[n++] = {linie[c - 1], linie[0], linie[c], linie[0]};
    leinwand.Linien(std::span<const Linienstrecke>(oberRand.data(), n));
    for (std::int32_t c = heileSpalten + 1; c <= spalten; ++c)
        if ((feld.feld(1, c) & Oben) == 0)
            WirfUeberlauf();
    if (breite > spalten)
        WirfBereichsfehler();

    // Each cell draws its right wall and its bottom wall, both starting at its bottom-right
    // corner; a row's cells go to the picture in one call, one line call per wall would cost
    // more than the wall's pixels.
    for (std::int32_t r = 1; r <= zeilen; ++r) {
        if (feld.feld(r, 1) < Links) {
            if (r >= heil)
                WirfUeberlauf();
            leinwand.Linie(linie[0], linie[r - 1], linie[0], linie[r]);
        }
        // Every box of a row whose bottom line overflows overflows.
        const std::int32_t heile = r < heil ? heileSpalten : 0;
        if (heile > 0)
            leinwand.Waende({feld.Zeile(r), heile, linie[0], linie[r - 1], gang});
        for (std::int32_t c = heile + 1; c <= spalten; ++c)
            if (HatWand(feld.feld(r, c)))
                WirfUeberlauf();
    }
    if (laenge > zeilen)
        WirfBereichsfehler();
}
