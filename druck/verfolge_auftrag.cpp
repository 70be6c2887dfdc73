// SPDX-License-Identifier: GPL-3.0-or-later
#include "verfolge_auftrag.h"

#include "cups_verbindung.h"
#include "druckfehler.h"
#include "frage_zustand.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace {

using Uhr = std::chrono::steady_clock;

constexpr std::chrono::milliseconds Takt{500};
// How long connecting may take; a call on the connection ends within half a second of a stop.
constexpr std::chrono::milliseconds Verbindungsfrist{5000};

// What one answer of the scheduler decides: the box's text, an empty one where the job
// completed; nothing while it may still print.
std::optional<std::string> Entscheide(const CupsVerbindung& verbindung, const Auftragsspur& spur,
                                      const Auftragszustand& zustand)
{
    if (!zustand.gefunden)
        return std::string();
    switch (zustand.zustand) {
    case IPP_JSTATE_COMPLETED:
        return std::string();
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        return Abbruchtext(zustand.zustand, zustand.grund);
    case IPP_JSTATE_STOPPED:
        // Left stopped it would print, if ever, when nobody waits for it any more.
        cupsCancelJob2(verbindung.Http(), spur.drucker.c_str(), zustand.nummer, 0);
        return AngehaltenerAuftrag(zustand.grund);
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
    case IPP_JSTATE_PROCESSING:
        break;
    }
    return std::nullopt;
}

} // namespace

std::string VerfolgeAuftrag(const Auftragsspur& spur, std::stop_token aufgabe, std::chrono::milliseconds frist)
{
    const auto ende = Uhr::now() + frist;
    const auto weiter = [&aufgabe] { return !aufgabe.stop_requested(); };
    std::unique_ptr<CupsVerbindung> verbindung;
    std::optional<Auftragszustand> zuletzt;
    std::mutex sperre;
    std::condition_variable_any warte;
    while (!aufgabe.stop_requested()) {
        // A connection that broke is made anew at the next turn: the scheduler may restart.
        if (!verbindung || !verbindung->Http())
            verbindung = std::make_unique<CupsVerbindung>(Verbindungsfrist, weiter);
        if (verbindung->Http()) {
            const std::optional<Auftragszustand> zustand = FrageZustand(verbindung->Http(), spur);
            if (aufgabe.stop_requested())
                break;
            if (zustand) {
                zuletzt = zustand;
                if (std::optional<std::string> text = Entscheide(*verbindung, spur, *zustand))
                    return *text;
            } else {
                verbindung.reset();
            }
        }
        if (Uhr::now() >= ende)
            return zuletzt ? WartenderAuftrag(zuletzt->grund) : std::string();
        std::unique_lock gesperrt(sperre);
        warte.wait_for(gesperrt, aufgabe, Takt, [] { return false; });
    }
    return {};
}
