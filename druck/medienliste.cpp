// SPDX-License-Identifier: GPL-3.0-or-later
#include "medienliste.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Turns a printer's IPP attributes into a sorted list of sizes and, where it states one, a range
// of custom sizes, then answers lookups from them. The constructor does all the reading and copies
// what it needs, so the lookups change nothing and the IPP message may be freed after it. A name
// or a pair of measures first becomes a size from libcups's PWG functions; Suche then matches that
// against the list and the range, and Ergebnis packs the find. Lengths and margins are hundredths
// of a millimetre throughout.
constexpr int Seitenrand = 635;  // 1/4 inch, in hundredths of a millimetre
constexpr int Kopfrand = 1270;   // 1/2 inch
// 5 * 2540 / 72 is 176.39, cut to a whole number.
constexpr int Naehe = 176;       // 5 points

bool IstName(ipp_attribute_t* attribut)
{
    // Needed after a lookup with IPP_TAG_ZERO, which accepts a value of whatever type.
    const ipp_tag_t art = ippGetValueTag(attribut);
    return art == IPP_TAG_NAME || art == IPP_TAG_NAMELANG || art == IPP_TAG_KEYWORD;
}

// The text belongs to the collection, so callers copy it into a string of their own.
const char* Name(ipp_t* sammlung, const char* feld)
{
    ipp_attribute_t* attribut = ippFindAttribute(sammlung, feld, IPP_TAG_ZERO);
    return attribut && IstName(attribut) ? ippGetString(attribut, 0, nullptr) : nullptr;
}

int Rand(ipp_t* sammlung, const char* feld, int sonst)
{
    ipp_attribute_t* attribut = ippFindAttribute(sammlung, feld, IPP_TAG_INTEGER);
    return attribut ? ippGetInteger(attribut, 0) : sonst;
}

// `mass` must hold its fallbacks beforehand: a margin the collection does not state stays as it
// was. That is 0 for a size from the database, and 635 or 1270 for the range.
void Raender(ipp_t* sammlung, cups_size_t& mass)
{
    mass.bottom = Rand(sammlung, "media-bottom-margin", mass.bottom);
    mass.left = Rand(sammlung, "media-left-margin", mass.left);
    mass.right = Rand(sammlung, "media-right-margin", mass.right);
    mass.top = Rand(sammlung, "media-top-margin", mass.top);
}

bool GleicheRaender(const cups_size_t& a, const cups_size_t& b)
{
    return a.bottom == b.bottom && a.left == b.left && a.right == b.right && a.top == b.top;
}

// Whether `kandidat`'s margins are each no larger than `bisher`'s where both have one, and
// are not all the same: the smallest margins that are not none win.
bool KleinereRaender(const cups_size_t& kandidat, const cups_size_t& bisher)
{
    // Against 635, a margin of 423 passes and 0 does not; against 0, anything passes. So a
    // borderless size gives way to one with margins, but never the other way round.
    const auto kleiner = [](int k, int b) { return (k > 0 && k <= b) || b == 0; };
    // All four sides must pass, so a size better on one side and worse on another does not replace
    // the earlier one. Equal margins pass side by side and are ruled out last.
    return kleiner(kandidat.left, bisher.left) && kleiner(kandidat.right, bisher.right) &&
           kleiner(kandidat.top, bisher.top) && kleiner(kandidat.bottom, bisher.bottom) &&
           !GleicheRaender(kandidat, bisher);
}

// Width is held against width and length against length, so a turned sheet is not near. A driver's
// A5 of 14852 by 20990 is near 14800 by 21000: the sides differ by 52 and 10.
bool Nahe(const cups_size_t& a, int breite, int laenge)
{
    return std::abs(a.width - breite) <= Naehe && std::abs(a.length - laenge) <= Naehe;
}

} // namespace

Medienliste::Medienliste(ipp_t* attribute)
{
    // The presence of this attribute decides: media-supported is read only where it is missing
    // altogether.
    if (ipp_attribute_t* datenbank = ippFindAttribute(attribute, "media-col-database", IPP_TAG_BEGIN_COLLECTION)) {
        const int anzahl = ippGetCount(datenbank);
        ipp_t* bereich = nullptr;
        for (int i = 0; i < anzahl; ++i) {
            ipp_t* eintrag = ippGetCollection(datenbank, i);
            Groesse groesse;
            if (ipp_attribute_t* feld = ippFindAttribute(eintrag, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
                ipp_t* mass = ippGetCollection(feld, 0);
                // Looked up without a type, as each dimension may be one number or a range, and
                // the pair of types decides what the entry is.
                ipp_attribute_t* x = ippFindAttribute(mass, "x-dimension", IPP_TAG_ZERO);
                ipp_attribute_t* y = ippFindAttribute(mass, "y-dimension", IPP_TAG_ZERO);
                const ipp_tag_t xArt = x ? ippGetValueTag(x) : IPP_TAG_ZERO;
                const ipp_tag_t yArt = y ? ippGetValueTag(y) : IPP_TAG_ZERO;
                if (xArt == IPP_TAG_INTEGER && yArt == IPP_TAG_INTEGER) {
                    groesse.mass.width = ippGetInteger(x, 0);
                    groesse.mass.length = ippGetInteger(y, 0);
                } else if (xArt == IPP_TAG_INTEGER && yArt == IPP_TAG_RANGE) {
                    // A roll: as long as it goes.
                    int oben = 0;
                    // Only the upper bound is kept: a width of 6200 with lengths from 1000 to
                    // 100000 is listed as 6200 by 100000.
                    ippGetRange(y, 0, &oben);
                    groesse.mass.width = ippGetInteger(x, 0);
                    groesse.mass.length = oben;
                } else if (xArt == IPP_TAG_RANGE && yArt == IPP_TAG_RANGE) {
                    cups_size_t klein{}, gross{};
                    // ippGetRange returns the lower bound and writes the upper one through its
                    // pointer, so each call fills both ends.
                    klein.width = ippGetRange(x, 0, &gross.width);
                    klein.length = ippGetRange(y, 0, &gross.length);
                    klein.left = klein.right = gross.left = gross.right = Seitenrand;
                    klein.top = klein.bottom = gross.top = gross.bottom = Kopfrand;
                    kleinste_ = klein;
                    groesste_ = gross;
                    bereich = eintrag;
                    // A range is no sheet of its own and stays out of groessen_. Where the printer
                    // gives several, the last one counts.
                    continue;
                }
            }
            Raender(eintrag, groesse.mass);
            if (const char* schluessel = Name(eintrag, "media-key")) {
                groesse.schluessel = schluessel;
            } else {
                const char* name = Name(eintrag, "media-size-name");
                std::string groessenname = name ? name : "";
                // Without a name from the printer, libcups's name for the measures serves.
                if (!name)
                    if (const pwg_media_t* pwg = pwgMediaForSize(groesse.mass.width, groesse.mass.length))
                        groessenname = pwg->pwg;
                if (groessenname.empty()) {
                    // The number differs for each entry and runs downwards: of three entries, the
                    // first would get 4 and the last 2.
                    groesse.schluessel = "cups-media-" + std::to_string(anzahl - i + 1);
                } else {
                    groesse.schluessel = groessenname;
                    // Source and type keep entries of one size apart, as in
                    // iso_a4_210x297mm_tray-1_stationery.
                    if (const char* quelle = Name(eintrag, "media-source"))
                        groesse.schluessel += std::string("_") + quelle;
                    if (const char* art = Name(eintrag, "media-type"))
                        groesse.schluessel += std::string("_") + art;
                }
                // Margins the entry leaves out are 0 here as well, so they count as borderless
                // too.
                if (!groesse.mass.bottom && !groesse.mass.left && !groesse.mass.right && !groesse.mass.top)
                    groesse.schluessel += "_borderless";
            }
            groessen_.push_back(std::move(groesse));
        }
        if (bereich) {
            // Both ends get the same margins, which is why Suche can take them from either.
            Raender(bereich, *kleinste_);
            Raender(bereich, *groesste_);
        }
    } else if (ipp_attribute_t* namen = ippFindAttribute(attribute, "media-supported", IPP_TAG_ZERO);
               namen && IstName(namen)) {
        for (int i = 0; i < ippGetCount(namen); ++i) {
            const char* name = ippGetString(namen, i, nullptr);
            const pwg_media_t* pwg = pwgMediaForPWG(name);
            if (!pwg)
                pwg = pwgMediaForLegacy(name);
            if (!pwg)
                continue;
            cups_size_t mass{};
            mass.width = pwg->width;
            mass.length = pwg->length;
            mass.left = mass.right = Seitenrand;
            mass.top = mass.bottom = Kopfrand;
            // libcups reads the measures out of such a name: custom_min_3x5in gives 7620 by 12700
            // as the lower end of the range.
            const std::string_view wort(name);
            if (wort.starts_with("custom_min_"))
                kleinste_ = mass;
            else if (wort.starts_with("custom_max_"))
                groesste_ = mass;
            else
                groessen_.push_back(Groesse{name, mass});
        }
    }
    // Puts equal sizes next to each other, which Suche relies on: it stops comparing margins at
    // the first size that no longer fits.
    std::stable_sort(groessen_.begin(), groessen_.end(), [](const Groesse& a, const Groesse& b) {
        return a.mass.width != b.mass.width ? a.mass.width < b.mass.width : a.mass.length < b.mass.length;
    });
}

cups_size_t Medienliste::Ergebnis(const std::string& name, const cups_size_t& mass)
{
    cups_size_t ergebnis = mass;
    // std::string::copy writes no terminating zero. The cleared field supplies it, and a name too
    // long for the field is cut.
    std::memset(ergebnis.media, 0, sizeof ergebnis.media);
    name.copy(ergebnis.media, sizeof ergebnis.media - 1);
    return ergebnis;
}

std::optional<cups_size_t> Medienliste::Suche(const pwg_media_t& gefragt) const
{
    // pwgMediaFor* may answer from a buffer of the thread's that the next lookup overwrites:
    // the size and its name are kept before any other.
    const std::string name = gefragt.pwg ? gefragt.pwg : "unknown";
    const int breite = gefragt.width;
    const int laenge = gefragt.length;
    // The first size that fits, and among it and those that follow it while they fit, the one
    // of the smallest margins that are not none.
    const auto beste = [this](auto passt) -> std::optional<cups_size_t> {
        // Where several sizes are near, their margins decide, not which is closest.
        const auto erste = std::find_if(groessen_.begin(), groessen_.end(), passt);
        if (erste == groessen_.end())
            return std::nullopt;
        auto beste = erste;
        for (auto g = std::next(erste); g != groessen_.end() && passt(*g); ++g)
            if (KleinereRaender(g->mass, beste->mass))
                beste = g;
        // Carries the printer's own measures and key, which for a near size differ from those
        // asked for.
        return Ergebnis(beste->schluessel, beste->mass);
    };
    if (auto gleich = beste([&](const Groesse& g) { return g.mass.width == breite && g.mass.length == laenge; }))
        return gleich;
    // A size of the printer's own within 5 points of it comes before a custom size: it is the
    // sheet the scheduler prints on (the driver's A5 of 421 by 595 points for A5's 148 by 210
    // mm), with its own margins, where libcups makes a custom size of it as soon as the printer
    // takes custom sizes, as CUPS 2.4.10's scheduler reports a driver's range.
    if (auto nahe = beste([&](const Groesse& g) { return Nahe(g.mass, breite, laenge); }))
        return nahe;
    // Else a custom size within the printer's range, with the range's margins.
    if (kleinste_ && groesste_ && breite >= kleinste_->width && breite <= groesste_->width &&
        laenge >= kleinste_->length && laenge <= groesste_->length) {
        // Here the measures asked for are kept, under their PWG name; only the margins come from
        // the range. Both ends of the range are included, and it needs both to be known.
        cups_size_t mass = *kleinste_;
        mass.width = breite;
        mass.length = laenge;
        return Ergebnis(name, mass);
    }
    return std::nullopt;
}

std::optional<cups_size_t> Medienliste::NachName(const char* name) const
{
    // PWG names come first, then legacy ones such as A4. na_letter_8.5x11in becomes 21590 by
    // 27940, and from there only the measures matter for the match.
    const pwg_media_t* pwg = pwgMediaForPWG(name);
    if (!pwg)
        pwg = pwgMediaForLegacy(name);
    return pwg ? Suche(*pwg) : std::nullopt;
}

std::optional<cups_size_t> Medienliste::NachGroesse(int breite, int laenge) const
{
    if (breite <= 0 || laenge <= 0)
        return std::nullopt;
    // libcups may answer with a standard size close by, and the search then goes by its measures.
    const pwg_media_t* pwg = pwgMediaForSize(breite, laenge);
    return pwg ? Suche(*pwg) : std::nullopt;
}

std::optional<cups_size_t> Medienliste::Standard(const char* name) const
{
    // No name counts as US Letter.
    const std::string gewaehlt = name ? name : "na_letter_8.5x11in";
    if (auto groesse = NachName(gewaehlt.c_str()))
        return groesse;
    if (gewaehlt != "na_letter_8.5x11in")
        if (auto groesse = NachName("iso_a4_210x297mm"))
            return groesse;
    if (gewaehlt != "iso_a4_210x297mm")
        if (auto groesse = NachName("na_letter_8.5x11in"))
            return groesse;
    if (groessen_.empty())
        return std::nullopt;
    // First after sorting, so the narrowest size and the shortest of that width, not the one the
    // printer listed first.
    const Groesse& erste = groessen_.front();
    return Ergebnis(erste.schluessel, erste.mass);
}
