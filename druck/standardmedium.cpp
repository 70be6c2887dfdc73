// SPDX-License-Identifier: GPL-3.0-or-later
#include "standardmedium.h"

#include "druckfehler.h"
#include "libpaper.h"
#include "systempapier.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

struct Groesse {
    int breite = 0; // hundredths of a millimetre, as CUPS measures
    int laenge = 0;
};

// The size a media name stands for: a PWG name ("iso_a5_148x210mm"), a PPD name ("A5",
// "Letter", "EnvDL") or a legacy one, as CUPS's own table has them, else a paper that libpaper
// knows in any case ("letter", "a5"). libcups 2.4 finds few of these by name itself.
std::optional<Groesse> GroesseFuer(const char* name)
{
    const pwg_media_t* pwg = pwgMediaForPWG(name);
    if (!pwg)
        pwg = pwgMediaForPPD(name);
    if (!pwg)
        pwg = pwgMediaForLegacy(name);
    if (pwg && pwg->width > 0 && pwg->length > 0)
        return Groesse{pwg->width, pwg->length};
    if (const auto papier = BenanntesPapier(name))
        return Groesse{static_cast<int>(std::lround(papier->breiteMm * 100)), static_cast<int>(std::lround(papier->hoeheMm * 100))};
    return std::nullopt;
}

// The sheet of a size of the destination's, named as the user or the administrator named it.
Seitenmass Blatt(const cups_size_t& groesse, std::string name)
{
    // CUPS measures in hundredths of a millimetre.
    return Seitenmass{groesse.width / 100.0, groesse.length / 100.0, groesse.left / 100.0, groesse.top / 100.0,
                      groesse.right / 100.0, groesse.bottom / 100.0, std::move(name)};
}

// How far a size may lie from one of the destination's own and still be that one: 5 points
// either way, as CUPS itself matches sizes.
constexpr int NaheHundertstel = 176;

// The destination's own size nearest to `groesse`, with the margins libcups gives that size.
// Where the destination's media-col-database holds a range of custom sizes, as CUPS 2.4.10's
// scheduler reports for a driver that takes them, libcups answers a size that lies between the
// destination's own (A5, 148 by 210 mm, for the driver's 421 by 595 points) as a custom size, and
// reads the range's bottom margin into the top one, leaving its assumed half inch at the bottom:
// the page would be laid out for a margin that is not there, and the scheduler prints it on the
// driver's own size anyway. CUPS 2.4.2 lists no range there and answers the nearest size.
void EigeneGroesse(http_t* http, cups_dest_t* ziel, cups_dinfo_t* info, unsigned art, cups_size_t& groesse)
{
    std::optional<cups_size_t> naechste;
    int abstand = 0;
    const int anzahl = cupsGetDestMediaCount(http, ziel, info, art);
    for (int i = 0; i < anzahl; ++i) {
        cups_size_t eigene{};
        if (!cupsGetDestMediaByIndex(http, ziel, info, i, art, &eigene))
            continue;
        const int breite = std::abs(eigene.width - groesse.width);
        const int laenge = std::abs(eigene.length - groesse.length);
        if (breite == 0 && laenge == 0)
            return;
        if (breite <= NaheHundertstel && laenge <= NaheHundertstel && (!naechste || breite + laenge < abstand)) {
            naechste = eigene;
            abstand = breite + laenge;
        }
    }
    // Asked for by its exact size, libcups chooses among the margins it has for it as for any size.
    if (naechste)
        cupsGetDestMediaBySize(http, ziel, info, naechste->width, naechste->length, art, &groesse);
}

} // namespace

std::optional<Medium> Standardmedium(const CupsVerbindung& verbindung, cups_dest_t* ziel, cups_dinfo_t* info,
                                     std::string& fehler)
{
    http_t* http = verbindung.Http();
    constexpr unsigned Art = CUPS_MEDIA_FLAGS_DEFAULT;
    // The destination's options hold the user's choice (lpoptions) over the queue's default
    // that the administrator set (lpadmin -o media-default=...), which the scheduler reports
    // before the driver's own and applies to a job that names none.
    const char* name = cupsGetOption("media", ziel->num_options, ziel->options);
    if (!name)
        if (ipp_attribute_t* standard = cupsFindDestDefault(http, ziel, info, "media"))
            name = ippGetString(standard, 0, nullptr);
    const std::optional<Groesse> benannt = name ? GroesseFuer(name) : std::nullopt;

    // A queue without a driver (a raw queue) knows no media at all; `lp` sends it the
    // document as it is.
    if (!cupsFindDestSupported(http, ziel, info, "media") && cupsGetDestMediaCount(http, ziel, info, Art) == 0) {
        if (!benannt)
            return Medium{Systempapier(), {}};
        return Medium{Seitenmass{benannt->breite / 100.0, benannt->laenge / 100.0, 0, 0, 0, 0, name}, {}};
    }

    // A media name outside CUPS's table of sizes, as the scheduler makes up for many PPD
    // sizes ("oe_letter_8.5x11in"), lives in a buffer that building the destination's media
    // list overwrites, and the lookup then finds another size. Built first, the list is kept.
    cupsGetDestMediaCount(http, ziel, info, Art);
    cups_size_t groesse{};
    const bool gefunden = name && (cupsGetDestMediaByName(http, ziel, info, name, Art, &groesse) ||
                                   (benannt && cupsGetDestMediaBySize(http, ziel, info, benannt->breite,
                                                                      benannt->laenge, Art, &groesse)));
    // cupsGetDestMediaDefault reads the user's choice but not the printer's default (in CUPS
    // 2.4 it answers US Letter for an A4 printer); it is the last resort.
    if (!gefunden && !cupsGetDestMediaDefault(http, ziel, info, Art, &groesse)) {
        fehler = verbindung.Wegfehler().value_or(Ungueltig);
        return std::nullopt;
    }
    EigeneGroesse(http, ziel, info, Art, groesse);
    // The job names the size by its PWG name: the destination's own key for it may carry a
    // tray or "_borderless", which the scheduler does not take for a size.
    const pwg_media_t* pwg = pwgMediaForSize(groesse.width, groesse.length);
    return Medium{Blatt(groesse, gefunden ? name : groesse.media), pwg ? pwg->pwg : groesse.media};
}
