// SPDX-License-Identifier: GPL-3.0-or-later
// The print layer's thread: everything that speaks to CUPS. Each call is announced in the
// Druckablauf, so that the window's thread can give up on one that the scheduler leaves
// without an answer for too long; the call then ends within a moment, and the thread with it.
#include "druckablauf.h"

#include "cups_verbindung.h"
#include "druckfehler.h"
#include "kleine_datei.h"
#include "systempapier.h"

#include <cups/cups.h>

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The pieces in which the document goes to the scheduler; between two the thread looks
// whether the print was given up.
constexpr std::size_t StueckGroesse = 4096;

struct ZielFreigabe {
    void operator()(cups_dest_t* ziel) const { cupsFreeDests(1, ziel); }
};
struct InfoFreigabe {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Ziel = std::unique_ptr<cups_dest_t, ZielFreigabe>;
using Zielinfo = std::unique_ptr<cups_dinfo_t, InfoFreigabe>;

// The print ends with this text in the error box.
struct Misserfolg {
    std::string text;
};
// The print was given up; nobody waits for a text.
struct Aufgabe {};

// IPP's successful statuses are 0x0000 to 0x00FF (successful-ok and its variants).
bool Gelungen(ipp_status_t status) { return static_cast<int>(status) < 0x0100; }

// Ends the print after a failed call: the way to the scheduler failed, or else the scheduler
// refused, in `text` where given, in its own words otherwise.
[[noreturn]] void Scheitere(const CupsVerbindung& verbindung, const std::string& text = {})
{
    if (auto weg = verbindung.Wegfehler())
        throw Misserfolg{std::move(*weg)};
    throw Misserfolg{text.empty() ? CupsFehler() : text};
}

// Ends the print unless the call succeeded on a way that held: a status read from a response
// that never came is the previous call's.
void Pruefe(const CupsVerbindung& verbindung, bool gelungen)
{
    if (!gelungen || verbindung.Wegfehler())
        Scheitere(verbindung);
}

// The destination exists but cannot be used, or what it prints on cannot be had. A constant
// without a destructor: a thread that was given up may still reach it after main has ended.
constexpr const char* Ungueltig = "Ausgewählter Drucker ist ungültig";

// Whether the user names a destination of their own, where libcups looks for one before it
// asks the scheduler for its default: LPDEST, PRINTER (but for "lp", which libcups passes
// over), a Default line in ~/.cups/lpoptions or in the lpoptions of CUPS's client folder.
bool NenntZiel()
{
    if (std::getenv("LPDEST"))
        return true;
    if (const char* drucker = std::getenv("PRINTER"); drucker && std::string_view(drucker) != "lp")
        return true;
    const auto hatStandard = [](const std::string& pfad) {
        std::istringstream zeilen(LiesKleineDatei(pfad).value_or(std::string()));
        for (std::string zeile; std::getline(zeilen, zeile);) {
            std::istringstream woerter(zeile);
            std::string wort, name;
            woerter >> wort >> name;
            if (!name.empty() && strcasecmp(wort.c_str(), "default") == 0)
                return true;
        }
        return false;
    };
    const char* heim = std::getenv("HOME");
    const char* client = std::getenv("CUPS_SERVERROOT");
    return (heim && hatStandard(std::string(heim) + "/.cups/lpoptions")) ||
           hatStandard(std::string(client && *client ? client : "/etc/cups") + "/lpoptions");
}

// The destination `lp` would print on: the user's choice (LPDEST, PRINTER, lpoptions), else
// the scheduler's default.
Ziel Standardziel(const CupsVerbindung& verbindung)
{
    Ziel ziel(cupsGetNamedDest(verbindung.Http(), nullptr, nullptr));
    if (ziel)
        return ziel;
    // Not found: the destination that the user chose does not exist, or there is none at all.
    if (!verbindung.Wegfehler() && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        throw Misserfolg{NenntZiel() ? Ungueltig : "Zur Zeit ist kein Standarddrucker gewählt"};
    Scheitere(verbindung);
}

struct Medium {
    Seitenmass seite;
    // The user's media for this destination (lpoptions), which the scheduler does not know of
    // and the job therefore names; empty for the printer's own default.
    std::string gewaehlt;
};

Medium Standardmedium(const CupsVerbindung& verbindung, cups_dest_t* ziel, cups_dinfo_t* info)
{
    http_t* http = verbindung.Http();
    // A queue without a driver (a raw queue) knows no media at all; `lp` sends it the
    // document as it is, for the system's paper.
    if (!cupsFindDestSupported(http, ziel, info, "media") && cupsGetDestMediaCount(http, ziel, info, CUPS_MEDIA_FLAGS_DEFAULT) == 0)
        return {Systempapier(), {}};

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
        if (!cupsGetDestMediaDefault(http, ziel, info, CUPS_MEDIA_FLAGS_DEFAULT, &groesse))
            Scheitere(verbindung, Ungueltig);
    }
    // CUPS measures in hundredths of a millimetre.
    medium.seite = {groesse.width / 100.0, groesse.length / 100.0, groesse.left / 100.0, groesse.top / 100.0};
    return medium;
}

class Uebergabe {
public:
    explicit Uebergabe(Druckablauf& ablauf) : ablauf_(ablauf) {}

    void operator()()
    {
        std::string fehler;
        try {
            Laufe();
        } catch (const Misserfolg& misserfolg) {
            fehler = misserfolg.text;
        } catch (const Aufgabe&) {
        }
        Auftragsspur spur;
        bool aufgegeben = false;
        {
            const std::lock_guard sperre(ablauf_.sperre);
            ablauf_.fertig = true;
            aufgegeben = ablauf_.aufgegeben;
            if (!aufgegeben)
                ablauf_.fehler = fehler;
            spur = ablauf_.spur;
            ablauf_.Melde();
        }
        // The outcome is out; the window does not wait for the cancel, which a scheduler that
        // no longer answers would hold up. A job that failed is cancelled however far it got;
        // one given up is the window's to clear up, unless its number came only afterwards.
        spur.dokumentGesendet = false;
        if (vollstaendig_ || (aufgegeben && !nummerNachAufgabe_))
            return;
        RaeumeAuf(spur, ablauf_.frist);
    }

private:
    // Runs one call to CUPS, announced as under way while it runs; a print given up meanwhile
    // goes no further.
    template <typename Aufruf> auto Rufe(Aufruf aufruf)
    {
        {
            const std::lock_guard sperre(ablauf_.sperre);
            if (ablauf_.aufgegeben)
                throw Aufgabe{};
            ablauf_.aufrufSeit = std::chrono::steady_clock::now();
        }
        // However the call ends, it is no longer under way.
        struct Zuende {
            Druckablauf& ablauf;
            ~Zuende()
            {
                const std::lock_guard sperre(ablauf.sperre);
                ablauf.aufrufSeit.reset();
            }
        };
        auto ergebnis = [&] {
            const Zuende zuende{ablauf_};
            return aufruf();
        }();
        const std::lock_guard sperre(ablauf_.sperre);
        if (ablauf_.aufgegeben)
            throw Aufgabe{};
        return ergebnis;
    }

    void Laufe()
    {
        const auto verbindung = Rufe([this] { return std::make_unique<CupsVerbindung>(ablauf_.frist); });
        if (!verbindung->Http())
            Scheitere(*verbindung);
        const Ziel ziel = Rufe([&] { return Standardziel(*verbindung); });
        drucker_ = ziel->name;
        const Zielinfo info(Rufe([&] { return cupsCopyDestInfo(verbindung->Http(), ziel.get()); }));
        if (!info)
            Scheitere(*verbindung, Ungueltig);
        const Medium medium = Rufe([&] { return Standardmedium(*verbindung, ziel.get(), info.get()); });
        // The window's thread renders the page on the sheet while the job is created.
        {
            const std::lock_guard sperre(ablauf_.sperre);
            ablauf_.blatt = medium.seite;
            ablauf_.Melde();
        }
        // From the job on, a call given up ends within a moment, and the thread with it; the
        // lookups before, whose long answers a limit would slow down, are left to libcups's.
        verbindung->Begrenze([this] { return Gewollt(); });
        LegeAn(*verbindung, ziel.get(), info.get(), medium);
        Schreibe(*verbindung, ziel.get(), info.get(), Seite());
    }

    // Whether the print is still wanted, for libcups's waits.
    bool Gewollt()
    {
        const std::lock_guard sperre(ablauf_.sperre);
        return !ablauf_.aufgegeben;
    }

    std::string Seite()
    {
        std::unique_lock sperre(ablauf_.sperre);
        ablauf_.signal.wait(sperre, [this] { return ablauf_.pdf || ablauf_.aufgegeben; });
        if (ablauf_.aufgegeben)
            throw Aufgabe{};
        return std::move(*ablauf_.pdf);
    }

    void LegeAn(const CupsVerbindung& verbindung, cups_dest_t* ziel, cups_dinfo_t* info, const Medium& medium)
    {
        // Freed however the call ends.
        struct Optionen {
            int anzahl = 0;
            cups_option_t* liste = nullptr;
            ~Optionen() { cupsFreeOptions(anzahl, liste); }
        } optionen;
        optionen.anzahl = cupsAddOption("copies", "1", optionen.anzahl, &optionen.liste);
        // The page is the whole sheet with the picture placed in its printable area already. By
        // default CUPS shrinks such a page into the printable area of a printer with margins,
        // and the picture would no longer be 161.0 mm by 120.2 mm.
        optionen.anzahl = cupsAddOption("print-scaling", "none", optionen.anzahl, &optionen.liste);
        if (!medium.gewaehlt.empty())
            optionen.anzahl = cupsAddOption("media", medium.gewaehlt.c_str(), optionen.anzahl, &optionen.liste);
        // From here on there may be a job: whoever gives the print up finds it by its name.
        {
            const std::lock_guard sperre(ablauf_.sperre);
            ablauf_.spur.drucker = drucker_;
            ablauf_.spur.name = EinmaligerAuftragsname();
            ablauf_.spur.angefragt = true;
            name_ = ablauf_.spur.name;
        }
        const ipp_status_t angelegt = Rufe([&] {
            const ipp_status_t status =
                cupsCreateDestJob(verbindung.Http(), ziel, info, &auftrag_, name_.c_str(), optionen.anzahl, optionen.liste);
            // Known at once, so that whoever gives the print up can cancel the job.
            const std::lock_guard sperre(ablauf_.sperre);
            ablauf_.spur.nummer = auftrag_;
            nummerNachAufgabe_ = ablauf_.aufgegeben && auftrag_ > 0;
            return status;
        });
        Pruefe(verbindung, Gelungen(angelegt));
        // A scheduler that answers success without the job's number leaves nothing to write to.
        if (auftrag_ <= 0)
            throw Misserfolg{FehlendeAuftragsnummer()};
    }

    void Schreibe(const CupsVerbindung& verbindung, cups_dest_t* ziel, cups_dinfo_t* info, const std::string& pdf)
    {
        http_t* http = verbindung.Http();
        Pruefe(verbindung, Rufe([&] {
                   return cupsStartDestDocument(http, ziel, info, auftrag_, nullptr, CUPS_FORMAT_PDF, 0, nullptr, 1);
               }) == HTTP_STATUS_CONTINUE);
        for (std::size_t geschrieben = 0; geschrieben < pdf.size();) {
            const std::size_t laenge = std::min(StueckGroesse, pdf.size() - geschrieben);
            Pruefe(verbindung,
                   Rufe([&] { return cupsWriteRequestData(http, pdf.data() + geschrieben, laenge); }) == HTTP_STATUS_CONTINUE);
            geschrieben += laenge;
        }
        {
            const std::lock_guard sperre(ablauf_.sperre);
            ablauf_.spur.dokumentGesendet = true;
        }
        const ipp_status_t beendet = Rufe([&] { return cupsFinishDestDocument(http, ziel, info); });
        Pruefe(verbindung, Gelungen(beendet));
        vollstaendig_ = true;
    }

    Druckablauf& ablauf_;
    std::string drucker_;
    std::string name_;
    int auftrag_ = 0;
    // The job's number arrived after the print was given up, too late for the window.
    bool nummerNachAufgabe_ = false;
    bool vollstaendig_ = false;
};

} // namespace

void UebergibSeite(Druckablauf& ablauf) { Uebergabe{ablauf}(); }
