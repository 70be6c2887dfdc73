// SPDX-License-Identifier: GPL-3.0-or-later
#include "standardmedium.h"

#include "druckfehler.h"
#include "systempapier.h"

std::optional<Medium> Standardmedium(const CupsVerbindung& verbindung, cups_dest_t* ziel, cups_dinfo_t* info,
                                     std::string& fehler)
{
    http_t* http = verbindung.Http();
    // A queue without a driver (a raw queue) knows no media at all; `lp` sends it the
    // document as it is, for the system's paper.
    if (!cupsFindDestSupported(http, ziel, info, "media") && cupsGetDestMediaCount(http, ziel, info, CUPS_MEDIA_FLAGS_DEFAULT) == 0)
        return Medium{Systempapier(), {}};

    Medium medium;
    // cupsGetDestMediaDefault reads the user's choice but not the printer's default (in CUPS
    // 2.4 it answers US Letter for an A4 printer), so the default's name comes from the
    // destination's information, and the size and printable area for it from CUPS.
    const char* name = cupsGetOption("media", ziel->num_options, ziel->options);
    if (name)
        medium.gewaehlt = name;
    else if (ipp_attribute_t* standard = cupsFindDestDefault(http, ziel, info, "media"))
        name = ippGetString(standard, 0, nullptr);
    // A media name outside CUPS's table of sizes, as the scheduler makes up for many PPD
    // sizes ("oe_letter_8.5x11in"), lives in a buffer that building the destination's media
    // list overwrites, and the lookup then finds another size. Built first, the list is kept.
    cupsGetDestMediaCount(http, ziel, info, CUPS_MEDIA_FLAGS_DEFAULT);
    cups_size_t groesse{};
    if (!name || !cupsGetDestMediaByName(http, ziel, info, name, CUPS_MEDIA_FLAGS_DEFAULT, &groesse)) {
        medium.gewaehlt.clear();
        if (!cupsGetDestMediaDefault(http, ziel, info, CUPS_MEDIA_FLAGS_DEFAULT, &groesse)) {
            fehler = verbindung.Wegfehler().value_or(Ungueltig);
            return std::nullopt;
        }
    }
    // CUPS measures in hundredths of a millimetre.
    medium.seite = {groesse.width / 100.0, groesse.length / 100.0, groesse.left / 100.0, groesse.top / 100.0};
    return medium;
}
