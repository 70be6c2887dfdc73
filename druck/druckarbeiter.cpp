// SPDX-License-Identifier: GPL-3.0-or-later
#include "druckarbeiter.h"

#include "auftragsanfragen.h"
#include "blattlage.h"
#include "druckfehler.h"
#include "frage_zustand.h"
#include "nachsorge.h"
#include "seite_als_pdf.h"
#include "standardziel.h"
#include "verfolge_auftrag.h"

#include "core/am_ende.h"

#include <cups/cups.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace {

// A name of the job that no other print of this or another run shares, so that the job can be
// found by it where the scheduler's answer never told its number.
std::string EinmaligerAuftragsname()
{
    std::random_device zufall;
    char name[64];
    std::snprintf(name, sizeof name, "Quirlbahn-%08x%08x%08x", zufall(), zufall(), zufall());
    return name;
}

// The pieces in which the document goes to the scheduler; between two the worker looks
// whether it is to stop.
constexpr qsizetype StueckGroesse = 4096;

// The page is the whole sheet, portrait, with the picture in place already: the job names
// everything about it that the filters would otherwise take from the queue's defaults, which
// the scheduler adds to every job that does not name them itself (lpadmin -o NAME-default=...).
// One copy, not rescaled (by default CUPS shrinks a page into the printable area of a printer
// with margins, and the picture would no longer be 161.0 mm by 120.2 mm), one page to a sheet
// and no border around it, turned by nothing and not mirrored (cups-filters 1 reads
// "landscape" before "orientation-requested", 2 after it), the one page and no other, in
// order, no booklet. Banner pages (job-sheets) and classification labels are the site's and
// come on sheets or edges of their own.
constexpr std::pair<const char*, const char*> Seitenoptionen[] = {
    {"copies", "1"},
    {"print-scaling", "none"},
    {"number-up", "1"},
    {"page-border", "none"},
    {"orientation-requested", "3"},
    {"landscape", "false"},
    {"mirror", "false"},
    {"page-ranges", "1"},
    {"input-page-ranges", "1"},
    {"page-set", "all"},
    {"output-order", "normal"},
    {"booklet", "off"},
};

struct OptionenFreigabe {
    int anzahl = 0;
    cups_option_t* liste = nullptr;
};

// The box's text for an after-care's finding, where the hand-over failed with `fehler`.
std::string TextNach(Nachsorgebefund befund, const std::string& fehler)
{
    switch (befund) {
    case Nachsorgebefund::Gedruckt:
        return {};
    case Nachsorgebefund::Abgebrochen:
        return *Abbruchtext(IPP_JSTATE_CANCELED);
    case Nachsorgebefund::Abgewiesen:
        return *Abbruchtext(IPP_JSTATE_ABORTED);
    case Nachsorgebefund::KeinAuftrag:
    case Nachsorgebefund::Entfernt:
    case Nachsorgebefund::Unerreichbar:
    case Nachsorgebefund::Beendet:
        break;
    }
    return fehler;
}

} // namespace

Druckarbeiter::Druckarbeiter(QImage seite, QRect ziel, std::chrono::milliseconds frist,
                             std::chrono::milliseconds verfolgungsfrist)
    : seite_(std::move(seite)), ziel_(ziel), frist_(frist), verfolgungsfrist_(verfolgungsfrist)
{
}

template <typename Aufruf> auto Druckarbeiter::Rufe(Aufruf aufruf)
{
    emit aufrufBegonnen();
    const AmEnde zuende([this] { emit aufrufBeendet(); });
    return aufruf();
}

void Druckarbeiter::Arbeite(std::stop_token aufgabe, std::stop_token ende)
{
    aufgabe_ = std::move(aufgabe);
    const AmEnde zuletzt([this] { emit beendet(); });
    if (Uebergib()) {
        emit ausgang(QString());
        Folge();
        return;
    }
    // Stopped: the caller no longer waits, but for a job whose whole document may be with the
    // scheduler; its time ran out for the last answer.
    if (!Gewollt())
        fehler_ = Verbindungsfehler(ETIMEDOUT);
    const QString fehler = QString::fromStdString(fehler_);
    if (!spur_.angefragt) {
        emit ausgang(fehler);
        return;
    }
    Melde(Druckphase::Nachsorge);
    // Without the whole document the job cannot print: the box need not wait for its cancel.
    if (!spur_.dokumentGesendet)
        emit ausgang(fehler);
    const Nachsorgebefund befund = Nachsorge(spur_, ende);
    if (!spur_.dokumentGesendet)
        return;
    const std::string text = TextNach(befund, fehler_);
    emit ausgang(QString::fromStdString(text));
    if (text.empty())
        Folge();
}

void Druckarbeiter::Folge()
{
    Melde(Druckphase::Verfolgen);
    const std::string text = VerfolgeAuftrag(spur_, aufgabe_, verfolgungsfrist_);
    if (!text.empty() && Gewollt())
        emit nachricht(QString::fromStdString(text));
}

bool Druckarbeiter::Scheitere(const CupsVerbindung& verbindung, const std::string& text)
{
    if (auto weg = verbindung.Wegfehler())
        fehler_ = std::move(*weg);
    else
        fehler_ = text.empty() ? CupsFehler() : text;
    return false;
}

bool Druckarbeiter::Pruefe(const CupsVerbindung& verbindung, bool gelungen)
{
    if (!Gewollt())
        return false;
    // One look at the connection: a probe of a lost one may take its time, and a second one
    // could tell another story while the scheduler restarts.
    std::optional<std::string> weg = verbindung.Wegfehler();
    if (gelungen && !weg)
        return true;
    fehler_ = weg ? std::move(*weg) : CupsFehler();
    return false;
}

bool Druckarbeiter::Uebergib()
{
    Melde(Druckphase::Verbinden);
    const auto verbindung = Rufe([this] { return std::make_unique<CupsVerbindung>(frist_); });
    if (!Gewollt())
        return false;
    if (!verbindung->Http())
        return Scheitere(*verbindung);
    const Ziel ziel = Rufe([&] { return Standardziel(*verbindung, fehler_); });
    if (!ziel || !Gewollt())
        return false;
    const std::optional<Druckerangaben> info = Rufe([&] { return FrageDruckerangaben(*verbindung, *ziel); });
    if (!Gewollt())
        return false;
    if (!info)
        return Scheitere(*verbindung, Ungueltig);
    const std::optional<Medium> medium = Rufe([&] { return Standardmedium(*verbindung, *ziel, *info, fehler_); });
    if (!medium || !Gewollt())
        return false;
    // A sheet too small for the picture gets no job at all.
    const std::optional<Blattlage> lage = LageAuf(ziel_, medium->seite);
    if (!lage) {
        fehler_ = ZuKleinesPapier(medium->seite, BenoetigteBreite(ziel_), BenoetigteHoehe(ziel_));
        return false;
    }
    spur_.drucker = ziel->name;

    // The page is rendered while the scheduler creates the job, on a thread of its own for
    // those milliseconds: it shares nothing but the page, and hands back nothing but the PDF.
    Melde(Druckphase::Seite);
    std::future<QByteArray> pdf = std::async(std::launch::async, [this, seite = medium->seite, lage = *lage] {
        return SeiteAlsPdf(seite_, ziel_, seite, lage);
    });

    Melde(Druckphase::Senden);
    // From the job on, a call that is stopped ends within half a second; the lookups before,
    // whose long answers a limit would slow down, are left to libcups's own limit.
    verbindung->Begrenze([this] { return Gewollt(); });
    // And at once: the stop shuts the connection down, so that the worker writes no more of
    // the document and its call ends, and the after-care asks about the job of that moment.
    // On a descriptor of its own for the same socket, which no other file can take over
    // meanwhile.
    const int eigen = fcntl(httpGetFd(verbindung->Http()), F_DUPFD_CLOEXEC, 0);
    const AmEnde schliessen([eigen] {
        if (eigen >= 0)
            close(eigen);
    });
    const std::stop_callback abbrechen(aufgabe_, [eigen] {
        if (eigen >= 0)
            shutdown(eigen, SHUT_RDWR);
    });
    return LegeAn(*verbindung, *info, *medium) && Schreibe(*verbindung, *info, pdf.get());
}

bool Druckarbeiter::LegeAn(const CupsVerbindung& verbindung, const Druckerangaben& info, const Medium& medium)
{
    OptionenFreigabe optionen;
    const AmEnde freigeben([&optionen] { cupsFreeOptions(optionen.anzahl, optionen.liste); });
    for (const auto& [name, wert] : Seitenoptionen)
        optionen.anzahl = cupsAddOption(name, wert, optionen.anzahl, &optionen.liste);
    if (!medium.fuerAuftrag.empty())
        optionen.anzahl = cupsAddOption("media", medium.fuerAuftrag.c_str(), optionen.anzahl, &optionen.liste);
    // From here on there may be a job: the after-care finds it by its name.
    spur_.name = EinmaligerAuftragsname();
    spur_.angefragt = true;
    emit spurBekannt(spur_);
    int nummer = 0;
    const ipp_status_t angelegt = Rufe([&] {
        return LegeAuftragAn(verbindung.Http(), info, nummer, spur_.name.c_str(), optionen.anzahl, optionen.liste);
    });
    spur_.nummer = nummer;
    emit spurBekannt(spur_);
    if (!Pruefe(verbindung, Gelungen(angelegt)))
        return false;
    // A scheduler that answers success without the job's number leaves nothing to write to.
    if (nummer <= 0) {
        fehler_ = FehlendeAuftragsnummer();
        return false;
    }
    return true;
}

bool Druckarbeiter::Schreibe(const CupsVerbindung& verbindung, const Druckerangaben& info, const QByteArray& pdf)
{
    http_t* http = verbindung.Http();
    if (!Pruefe(verbindung, Rufe([&] {
                    return BeginneDokument(http, info, spur_.nummer, CUPS_FORMAT_PDF);
                }) == HTTP_STATUS_CONTINUE))
        return false;
    for (qsizetype geschrieben = 0; geschrieben < pdf.size();) {
        const qsizetype laenge = std::min(StueckGroesse, pdf.size() - geschrieben);
        const http_status_t status = Rufe([&] {
            return cupsWriteRequestData(http, pdf.constData() + geschrieben, static_cast<std::size_t>(laenge));
        });
        if (!Pruefe(verbindung, status == HTTP_STATUS_CONTINUE))
            return false;
        geschrieben += laenge;
    }
    spur_.dokumentGesendet = true;
    emit spurBekannt(spur_);
    if (!Pruefe(verbindung, Gelungen(Rufe([&] { return BeendeDokument(http, info); }))))
        return false;
    // The scheduler accepts a document also for a job that was cancelled meanwhile, and then
    // prints nothing: the job's state says whether it goes on.
    const std::optional<Auftragszustand> zustand = Rufe([&] { return FrageZustand(http, spur_); });
    if (!zustand || !zustand->gefunden)
        return true;
    if (std::optional<std::string> abbruch = Abbruchtext(zustand->zustand, zustand->grund)) {
        fehler_ = std::move(*abbruch);
        return false;
    }
    return true;
}
