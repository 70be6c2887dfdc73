// SPDX-License-Identifier: GPL-3.0-or-later
#include "standardziel.h"

#include "druckfehler.h"
#include "kleine_datei.h"

#include <strings.h>

#include <cstdlib>
#include <sstream>
#include <string_view>

namespace {

// Whether the file holds a Default line naming a destination.
bool HatStandard(const std::string& pfad)
{
    std::istringstream zeilen(LiesKleineDatei(pfad).value_or(std::string()));
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream woerter(zeile);
        std::string wort, name;
        woerter >> wort >> name;
        if (!name.empty() && strcasecmp(wort.c_str(), "default") == 0)
            return true;
    }
    return false;
}

// Whether the user names a destination of their own, where libcups looks for one before it
// asks the scheduler for its default: LPDEST, PRINTER (but for "lp", which libcups passes
// over), a Default line in ~/.cups/lpoptions or in the lpoptions of CUPS's client folder.
bool NenntZiel()
{
    if (std::getenv("LPDEST"))
        return true;
    if (const char* drucker = std::getenv("PRINTER"); drucker && std::string_view(drucker) != "lp")
        return true;
    const char* heim = std::getenv("HOME");
    const char* client = std::getenv("CUPS_SERVERROOT");
    return (heim && HatStandard(std::string(heim) + "/.cups/lpoptions")) ||
           HatStandard(std::string(client && *client ? client : "/etc/cups") + "/lpoptions");
}

} // namespace

Ziel Standardziel(const CupsVerbindung& verbindung, std::string& fehler)
{
    Ziel ziel(cupsGetNamedDest(verbindung.Http(), nullptr, nullptr));
    if (ziel)
        return ziel;
    // Not found: the destination that the user chose does not exist, or there is none at all.
    if (auto weg = verbindung.Wegfehler())
        fehler = *weg;
    else if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        fehler = NenntZiel() ? Ungueltig : KeinStandarddrucker;
    else
        fehler = CupsFehler();
    return ziel;
}
