// SPDX-License-Identifier: GPL-3.0-or-later
#include "druckauftrag.h"

#include "beende_alle_drucke.h"

#include "druckarbeiter.h"
#include "druckfehler.h"
#include "laufender_druck.h"

#include <QCoreApplication>

#include <cerrno>
#include <semaphore>
#include <stop_token>
#include <thread>
#include <vector>

// What the window's thread and the print's thread hold in common: the requests to stop, and
// the mark that the thread has ended, which the program's end waits for.
struct Druckauftrag::Faden {
    std::stop_source aufgabe;
    std::stop_source ende;
    std::binary_semaphore fertig{0};
};

namespace {

// The prints of this process that have not ended; on the window's thread only.
std::vector<Druckauftrag*>& Alle()
{
    static std::vector<Druckauftrag*> alle;
    return alle;
}

// The workers of prints whose thread still ran when the print went, at the program's end:
// the thread may still emit from them, so they are kept for as long as the process lives.
std::vector<Druckarbeiter*>& Verlassene()
{
    static auto& verlassene = *new std::vector<Druckarbeiter*>;
    return verlassene;
}

} // namespace

Druckauftrag::Druckauftrag(const QImage& bild, const QRect& ziel, std::chrono::milliseconds frist,
                           std::chrono::milliseconds verfolgungsfrist)
    : seite_(bild.copy()), ziel_(ziel), frist_(frist), verfolgungsfrist_(verfolgungsfrist),
      faden_(std::make_shared<Faden>())
{
    // The types that the worker's queued signals carry, registered here rather than by the
    // first signal on the print's thread.
    qRegisterMetaType<Auftragsspur>();
    qRegisterMetaType<Druckphase>();
    wache_.setSingleShot(true);
    // A coarse timer may fire up to a twentieth early: the limit is a promise to the user.
    wache_.setTimerType(Qt::PreciseTimer);
    wache_.setInterval(frist_);
    connect(&wache_, &QTimer::timeout, this, &Druckauftrag::ZeitUm);
    // The application's end gives the print up, however it comes.
    if (const QCoreApplication* anwendung = QCoreApplication::instance())
        connect(anwendung, &QCoreApplication::aboutToQuit, this, &Druckauftrag::GibAuf);
    Alle().push_back(this);
}

Druckauftrag::~Druckauftrag()
{
    std::erase(Alle(), this);
    faden_->aufgabe.request_stop();
    faden_->ende.request_stop();
    if (arbeiter_ && !LosgelassenBis(std::chrono::steady_clock::now()))
        Verlassene().push_back(arbeiter_.release());
}

bool Druckauftrag::LosgelassenBis(std::chrono::steady_clock::time_point bis)
{
    if (!losgelassen_)
        losgelassen_ = faden_->fertig.try_acquire_until(bis);
    return losgelassen_;
}

void Druckauftrag::Beginne()
{
    arbeiter_ = std::make_unique<Druckarbeiter>(std::move(seite_), ziel_, frist_, verfolgungsfrist_);
    Druckarbeiter* arbeiter = arbeiter_.get();
    connect(arbeiter, &Druckarbeiter::phaseErreicht, this, &Druckauftrag::Wechsle, Qt::QueuedConnection);
    connect(arbeiter, &Druckarbeiter::aufrufBegonnen, &wache_, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    connect(arbeiter, &Druckarbeiter::aufrufBeendet, &wache_, &QTimer::stop, Qt::QueuedConnection);
    connect(arbeiter, &Druckarbeiter::spurBekannt, this, &Druckauftrag::Verfolge, Qt::QueuedConnection);
    connect(arbeiter, &Druckarbeiter::ausgang, this, &Druckauftrag::Erfahre, Qt::QueuedConnection);
    connect(arbeiter, &Druckarbeiter::nachricht, this, &Druckauftrag::Berichte, Qt::QueuedConnection);
    connect(arbeiter, &Druckarbeiter::beendet, this, &Druckauftrag::Beendet, Qt::QueuedConnection);
    // Detached: neither the window nor the program's end waits for a scheduler that hangs,
    // and where one does, the thread may outlive this object and main. It uses only what lives
    // as long as the process: the worker, which goes with this object only once the thread has
    // let go of it (else Verlassene keeps it); `faden`, which it owns a share of; libcups,
    // whose state is the thread's own and its connections'; the worker's signals, whose
    // receivers this object's end disconnected; and texts without destructors (druckfehler.h).
    // The page's renderer thread is joined inside the worker.
    std::thread([arbeiter, faden = faden_] {
        arbeiter->Arbeite(faden->aufgabe.get_token(), faden->ende.get_token());
        faden->fertig.release();
    }).detach();
}

void Druckauftrag::Wechsle(Druckphase phase)
{
    if (phase_ == Druckphase::Aufgegeben || phase_ == phase)
        return;
    phase_ = phase;
    emit phaseGewechselt(phase_);
}

void Druckauftrag::Verfolge(const Auftragsspur& spur) { spur_ = spur; }

void Druckauftrag::Erfahre(const QString& fehler)
{
    if (ausgang_ || phase_ == Druckphase::Aufgegeben)
        return;
    ausgang_ = fehler;
    emit ausgangBekannt();
}

void Druckauftrag::Berichte(const QString& text)
{
    if (phase_ != Druckphase::Aufgegeben)
        emit nachricht(text);
}

void Druckauftrag::ZeitUm()
{
    if (ausgang_ || phase_ == Druckphase::Aufgegeben)
        return;
    faden_->aufgabe.request_stop();
    // Where the scheduler may hold the whole document, only it can tell whether the page
    // prints: the worker's after-care asks it. Otherwise the box need not wait.
    if (!spur_.dokumentGesendet)
        Erfahre(QString::fromStdString(Verbindungsfehler(ETIMEDOUT)));
}

void Druckauftrag::GibAuf()
{
    if (phase_ == Druckphase::Aufgegeben || phase_ == Druckphase::Fertig)
        return;
    wache_.stop();
    faden_->aufgabe.request_stop();
    const bool offen = !ausgang_;
    Wechsle(Druckphase::Aufgegeben);
    if (offen)
        emit ausgangBekannt();
}

void Druckauftrag::Beendet()
{
    // The thread lets go of the worker right after its last signal.
    if (!losgelassen_)
        faden_->fertig.acquire();
    losgelassen_ = true;
    arbeiter_.reset();
    beendet_ = true;
    wache_.stop();
    Wechsle(Druckphase::Fertig);
    std::erase(Alle(), this);
    if (entlassen_)
        deleteLater();
}

void Druckauftrag::Entlasse()
{
    if (!ausgang_) {
        // Nobody is left to hear of it: also not the owner, whose own end may be what lets go.
        disconnect(this, nullptr, nullptr, nullptr);
        GibAuf();
    }
    entlassen_ = true;
    if (beendet_)
        deleteLater();
}

void DruckauftragEntlassen::operator()(Druckauftrag* auftrag) const { auftrag->Entlasse(); }

void Druckauftrag::GibAlleAuf()
{
    for (Druckauftrag* auftrag : std::vector(Alle()))
        auftrag->GibAuf();
}

void BeendeAlleDrucke(std::chrono::milliseconds frist)
{
    const auto ende = std::chrono::steady_clock::now() + frist;
    // The objects go with the program; a thread that still runs only reaches its own.
    const std::vector<Druckauftrag*> alle = Alle();
    // Given up already where the application quit; not so where its loop never ran.
    for (Druckauftrag* auftrag : alle)
        auftrag->GibAuf();
    for (Druckauftrag* auftrag : alle) {
        auftrag->LosgelassenBis(ende);
        delete auftrag;
    }
}
