// SPDX-License-Identifier: GPL-3.0-or-later
#include "nachsorge.h"

#include "cups_verbindung.h"
#include "frage_zustand.h"
#include "gelungen.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

// How long one attempt may wait for the scheduler, and the pause between two.
constexpr std::chrono::milliseconds Versuchsfrist{5000};
constexpr std::chrono::milliseconds Pause{500};

// One attempt on a connection that holds: the finding, or nothing where the scheduler gave no
// usable answer. `abgesagt` remembers that a cancel went out, whose answer may have been lost.
std::optional<Nachsorgebefund> Versuche(const CupsVerbindung& verbindung, const Auftragsspur& spur, bool& abgesagt)
{
    const std::optional<Auftragszustand> zustand = FrageZustand(verbindung.Http(), spur);
    if (!zustand)
        return std::nullopt;
    if (!zustand->gefunden)
        return abgesagt ? Nachsorgebefund::Entfernt : Nachsorgebefund::KeinAuftrag;
    switch (zustand->zustand) {
    case IPP_JSTATE_CANCELED:
        return abgesagt ? Nachsorgebefund::Entfernt : Nachsorgebefund::Abgebrochen;
    case IPP_JSTATE_ABORTED:
        return Nachsorgebefund::Abgewiesen;
    case IPP_JSTATE_COMPLETED:
        return Nachsorgebefund::Gedruckt;
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED:
        break;
    }
    if (spur.dokumentGesendet && zustand->dokumentDa)
        return Nachsorgebefund::Gedruckt;
    // Where the answer to the cancel is lost, the next attempt finds the job cancelled.
    abgesagt = true;
    // cupsCancelJob2 answers with the IPP status, successful-ok being 0.
    if (!Gelungen(cupsCancelJob2(verbindung.Http(), spur.drucker.c_str(), zustand->nummer, 0)))
        return std::nullopt;
    return Nachsorgebefund::Entfernt;
}

} // namespace

Nachsorgebefund Nachsorge(const Auftragsspur& spur, std::stop_token ende)
{
    using Uhr = std::chrono::steady_clock;
    std::optional<Uhr::time_point> vergeblichSeit;
    bool abgesagt = false;
    std::mutex sperre;
    std::condition_variable_any warte;
    for (;;) {
        if (ende.stop_requested())
            return Nachsorgebefund::Beendet;
        const auto versuchsende = Uhr::now() + Versuchsfrist;
        // On a connection of its own: the print's may be the one that broke or hangs.
        const CupsVerbindung verbindung(Versuchsfrist, [&] { return !ende.stop_requested() && Uhr::now() < versuchsende; });
        if (verbindung.Http())
            if (const std::optional<Nachsorgebefund> befund = Versuche(verbindung, spur, abgesagt))
                return *befund;
        const auto jetzt = Uhr::now();
        if (!vergeblichSeit)
            vergeblichSeit = jetzt;
        if (jetzt - *vergeblichSeit >= Unerreichbarkeitsfrist)
            return Nachsorgebefund::Unerreichbar;
        std::unique_lock gesperrt(sperre);
        warte.wait_for(gesperrt, ende, Pause, [] { return false; });
    }
}
