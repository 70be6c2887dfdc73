// SPDX-License-Identifier: GPL-3.0-or-later
#include "nachsorge.h"

#include "cups_verbindung.h"
#include "druckfehler.h"
#include "frage_zustand.h"

#include "core/am_ende.h"

#include <sys/socket.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

namespace {

// How long one attempt may wait for the scheduler, and the pause between two.
constexpr std::chrono::milliseconds Versuchsfrist{5000};
constexpr std::chrono::milliseconds Pause{500};

// Sends Cancel-Job for the job on a connection of its own and goes without waiting for the
// answer: where the scheduler hangs, the request waits in its socket and cancels the job once
// the scheduler goes on, also where the program has ended meanwhile. libcups would first wait
// up to a second for the scheduler's "100 Continue" before it sent the request's body.
void SageAbOhneZuWarten(const Auftragsspur& spur)
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 0,
                                static_cast<int>(Versuchsfrist.count()), nullptr);
    if (!http)
        return;
    const AmEnde schliessen([http] { httpClose(http); });
    ipp_t* anfrage = ippNewRequest(IPP_OP_CANCEL_JOB);
    const AmEnde freigeben([anfrage] { ippDelete(anfrage); });
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", spur.drucker.c_str());
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddInteger(anfrage, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", spur.nummer);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    std::string koerper;
    const auto schreibe = [](void* ziel, ipp_uchar_t* daten, std::size_t laenge) -> ssize_t {
        static_cast<std::string*>(ziel)->append(reinterpret_cast<const char*>(daten), laenge);
        return static_cast<ssize_t>(laenge);
    };
    if (ippWriteIO(&koerper, schreibe, 1, nullptr, anfrage) != IPP_STATE_DATA)
        return;
    // Over the local socket the scheduler knows the user by the socket's credentials.
    const bool lokal = cupsServer()[0] == '/';
    const std::string kopf = "POST /jobs/ HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/ipp\r\n"
        + (lokal ? "Authorization: PeerCred " + std::string(cupsUser()) + "\r\n" : std::string())
        + "Content-Length: " + std::to_string(koerper.size()) + "\r\n\r\n";
    const std::string ganz = kopf + koerper;
    // A few hundred bytes: the socket's buffer takes them at once, also from a scheduler that
    // reads nothing.
    [[maybe_unused]] const ssize_t n = send(httpGetFd(http), ganz.data(), ganz.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// One attempt on a connection that holds: the finding, or nothing where the scheduler gave no
// usable answer. `abgesagt` remembers that a cancel went out, whose answer may have been lost.
std::optional<Nachsorgebefund> Versuche(const CupsVerbindung& verbindung, const Auftragsspur& spur, bool& abgesagt)
{
    // A job without its whole document cannot print: it is cancelled before anything is
    // asked, so that a scheduler that hangs cancels it when it goes on, also where the
    // program has ended meanwhile. What the scheduler then says of it confirms the cancel.
    if (!spur.dokumentGesendet && spur.nummer > 0 && !abgesagt) {
        abgesagt = true;
        SageAbOhneZuWarten(spur);
    }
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
