// SPDX-License-Identifier: GPL-3.0-or-later
#include "systempapier.h"

#include "kleine_datei.h"
#include "libpaper.h"

#include <langinfo.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The paper that a papersize file names: its first line that is no comment, as far as a comma
// (libpaper2's form, which allows "Half Letter"), else its first word (libpaper1's). The file
// is read by the program itself, so that a FIFO, a device or a huge file in its place is no
// setting rather than a wait without end.
std::optional<Papiermass> PapierAusDatei(const std::string& pfad)
{
    const std::optional<std::string> inhalt = LiesKleineDatei(pfad);
    if (!inhalt)
        return std::nullopt;
    std::istringstream zeilen(*inhalt);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        const auto anfang = zeile.find_first_not_of(" \t\r");
        if (anfang == std::string::npos || zeile[anfang] == '#')
            continue;
        std::string bisKomma = zeile.substr(anfang, zeile.find(',', anfang) - anfang);
        bisKomma.erase(bisKomma.find_last_not_of(" \t\r") + 1);
        if (auto papier = BenanntesPapier(bisKomma))
            return papier;
        return BenanntesPapier(zeile.substr(anfang, zeile.find_first_of(" \t\r,", anfang) - anfang));
    }
    return std::nullopt;
}

Seitenmass Blatt(const Papiermass& papier) { return Seitenmass{papier.breiteMm, papier.hoeheMm, 0, 0, 0, 0, papier.name}; }

} // namespace

Seitenmass Systempapier()
{
    if (const char* name = std::getenv("PAPERSIZE"))
        if (const auto papier = BenanntesPapier(name))
            return Blatt(*papier);
    if (const std::string nutzer = PapierdateiDesNutzers(); !nutzer.empty())
        if (const auto papier = PapierAusDatei(nutzer))
            return Blatt(*papier);
    const char* datei = std::getenv("PAPERCONF");
    if (const auto papier = PapierAusDatei(datei && *datei ? datei : "/etc/papersize"))
        return Blatt(*papier);
    // glibc answers LC_PAPER's width and height in whole millimetres through nl_langinfo.
    const auto mm = [](nl_item was) {
        return static_cast<double>(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(nl_langinfo(was))));
    };
    if (const auto papier = NaechstesPapier(mm(_NL_PAPER_WIDTH), mm(_NL_PAPER_HEIGHT)))
        return Blatt(*papier);
    return Seitenmass{210, 297, 0, 0, 0, 0, "a4"};
}
