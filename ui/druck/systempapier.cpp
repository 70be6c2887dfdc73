// SPDX-License-Identifier: GPL-3.0-or-later
#include "systempapier.h"

#include <cups/cups.h>

#include <langinfo.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

// libpaper's names ("a4", "letter", "executive") are in CUPS's tables under the names of
// PPD files ("A4", "Letter") or of older CUPS ("executive"); a PWG name stands for itself.
std::optional<Seitenmass> Papier(std::string name)
{
    if (name.empty())
        return std::nullopt;
    const pwg_media_t* medium = pwgMediaForPWG(name.c_str());
    if (!medium)
        medium = pwgMediaForLegacy(name.c_str());
    if (!medium)
        medium = pwgMediaForPPD(name.c_str());
    if (!medium) {
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        medium = pwgMediaForPPD(name.c_str());
    }
    if (!medium)
        return std::nullopt;
    // CUPS measures in hundredths of a millimetre.
    return Seitenmass{medium->width / 100.0, medium->length / 100.0, 0, 0};
}

// The first word of the first line that is no comment, as libpaper reads its file.
std::string ErstesWort(const char* pfad)
{
    std::ifstream datei(pfad);
    std::string zeile;
    while (std::getline(datei, zeile)) {
        const auto anfang = zeile.find_first_not_of(" \t");
        if (anfang == std::string::npos || zeile[anfang] == '#')
            continue;
        const auto ende = zeile.find_first_of(" \t\r", anfang);
        return zeile.substr(anfang, ende == std::string::npos ? ende : ende - anfang);
    }
    return {};
}

} // namespace

Seitenmass Systempapier()
{
    if (const char* name = std::getenv("PAPERSIZE"))
        if (const auto papier = Papier(name))
            return *papier;
    const char* datei = std::getenv("PAPERCONF");
    if (const auto papier = Papier(ErstesWort(datei && *datei ? datei : "/etc/papersize")))
        return *papier;
    // glibc answers LC_PAPER's width and height in millimetres through nl_langinfo.
    const auto mm = [](nl_item was) {
        return static_cast<double>(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(nl_langinfo(was))));
    };
    return Seitenmass{mm(_NL_PAPER_WIDTH), mm(_NL_PAPER_HEIGHT), 0, 0};
}
