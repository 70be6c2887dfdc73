// SPDX-License-Identifier: GPL-3.0-or-later
#include "standardmedium.h"

#include "druckfehler.h"
#include "libpaper.h"
#include "medienliste.h"
#include "systempapier.h"

#include <cmath>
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

} // namespace

std::optional<Medium> Standardmedium(const CupsVerbindung& verbindung, const cups_dest_t& ziel,
                                     const Druckerangaben& angaben, std::string& fehler)
{
    ipp_t* attribute = angaben.attribute.get();
    // The destination's options hold the user's choice (lpoptions) over the queue's default
    // that the administrator set (lpadmin -o media-default=...), which the scheduler reports
    // before the driver's own and applies to a job that names none.
    const char* gewaehlt = cupsGetOption("media", ziel.num_options, ziel.options);
    const char* name = gewaehlt;
    if (!name)
        if (ipp_attribute_t* standard = ippFindAttribute(attribute, "media-default", IPP_TAG_ZERO))
            name = ippGetString(standard, 0, nullptr);
    const std::optional<Groesse> benannt = name ? GroesseFuer(name) : std::nullopt;

    // A queue without a driver (a raw queue) knows no media at all; `lp` sends it the
    // document as it is.
    const Medienliste medien(attribute);
    if (!ippFindAttribute(attribute, "media-supported", IPP_TAG_ZERO) && medien.Leer()) {
        if (!benannt)
            return Medium{Systempapier(), {}};
        return Medium{Seitenmass{benannt->breite / 100.0, benannt->laenge / 100.0, 0, 0, 0, 0, name}, {}};
    }

    std::optional<cups_size_t> groesse;
    if (name) {
        groesse = medien.NachName(name);
        if (!groesse && benannt)
            groesse = medien.NachGroesse(benannt->breite, benannt->laenge);
    }
    const bool gefunden = groesse.has_value();
    // As cupsGetDestMediaDefault: the user's choice but not the printer's default (for an A4
    // printer without a choice that would be US Letter where the printer has it), as the last
    // resort.
    if (!gefunden)
        groesse = medien.Standard(gewaehlt);
    if (!groesse) {
        fehler = verbindung.Wegfehler().value_or(Ungueltig);
        return std::nullopt;
    }
    // The job names the size by its PWG name: the destination's own key for it may carry a
    // tray or "_borderless", which the scheduler does not take for a size.
    const pwg_media_t* pwg = pwgMediaForSize(groesse->width, groesse->length);
    return Medium{Blatt(*groesse, gefunden ? name : groesse->media), pwg ? pwg->pwg : groesse->media};
}
