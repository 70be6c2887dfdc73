// SPDX-License-Identifier: GPL-3.0-or-later
// A printer's sizes with their printable areas, from its media-col-database (else its
// media-supported, with margins of 1/4 inch at the sides and 1/2 inch at top and bottom), and a
// size looked up in them much as libcups's cupsGetDestMedia* find one for
// CUPS_MEDIA_FLAGS_DEFAULT: the same size with the smallest margins that are not none, else a
// size within 5 points of it, else a custom size within the printer's range (libcups tries the
// range before the sizes nearby).
#pragma once

#include <cups/cups.h>

#include <optional>
#include <string>
#include <vector>

class Medienliste {
public:
    explicit Medienliste(ipp_t* attribute);

    bool Leer() const { return groessen_.empty(); }

    // The size `name` (a PWG or legacy name) stands for, among the printer's.
    std::optional<cups_size_t> NachName(const char* name) const;
    // The size of `breite` by `laenge` hundredths of a millimetre among the printer's.
    std::optional<cups_size_t> NachGroesse(int breite, int laenge) const;
    // `name` where the printer has it, else A4, else US Letter, else its first size.
    std::optional<cups_size_t> Standard(const char* name) const;

private:
    struct Groesse {
        std::string schluessel; // media-key, else made of the size's name, source and type
        cups_size_t mass{};     // `media` unused
    };
    std::optional<cups_size_t> Suche(const pwg_media_t& pwg) const;
    static cups_size_t Ergebnis(const std::string& name, const cups_size_t& mass);

    // Ordered by width and length; sizes alike in the order the printer gave them.
    std::vector<Groesse> groessen_;
    // The range of custom sizes, none where the printer takes none; its margins as the
    // printer states them for that range.
    std::optional<cups_size_t> kleinste_;
    std::optional<cups_size_t> groesste_;
};
