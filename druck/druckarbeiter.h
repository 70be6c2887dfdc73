// SPDX-License-Identifier: GPL-3.0-or-later
// The worker of one print, on a thread of its own: everything that speaks to CUPS. It renders
// the page once it knows the sheet, hands it over, and where the hand-over ends without the
// scheduler's last word, settles the job's fate (nachsorge.h). The object lives on the
// window's thread, where its connections are made and it is deleted; Arbeite() runs on the
// print's thread, which alone touches its state and reports only by its signals, to be
// connected queued. What it is told is only to stop.
#pragma once

#include "auftragsspur.h"
#include "cups_verbindung.h"
#include "druckphase.h"
#include "standardmedium.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <chrono>
#include <stop_token>
#include <string>

class Druckarbeiter final : public QObject {
    Q_OBJECT
public:
    // The page, already copied; `frist` limits connecting, `verfolgungsfrist` how long the job
    // is followed after the hand-over.
    Druckarbeiter(QImage seite, QRect ziel, std::chrono::milliseconds frist, std::chrono::milliseconds verfolgungsfrist);
    Q_DISABLE_COPY_MOVE(Druckarbeiter)

    // The whole print, on the calling thread. `aufgabe` stops the hand-over: a call that waits
    // for the scheduler ends within half a second, and the job goes to the after-care; after
    // a hand-over it stops following the job, which is left to the scheduler. `ende` stops the
    // after-care as well.
    void Arbeite(std::stop_token aufgabe, std::stop_token ende);

signals:
    void phaseErreicht(Druckphase phase);
    // A call to CUPS began or ended: the caller's watch for a scheduler that does not answer.
    void aufrufBegonnen();
    void aufrufBeendet();
    void spurBekannt(const Auftragsspur& spur);
    // The outcome for the user: empty where the page was handed over or prints, else the
    // text of the failure. Once, as soon as it is known.
    void ausgang(const QString& fehler);
    // After the outcome of a hand-over that succeeded: what the user must hear of the job, as
    // Druckauftrag::nachricht.
    void nachricht(const QString& text);
    // The last signal: the worker has nothing more to do.
    void beendet();

private:
    // Runs one call to CUPS, announced while it runs.
    template <typename Aufruf> auto Rufe(Aufruf aufruf);
    bool Gewollt() const { return !aufgabe_.stop_requested(); }
    // The hand-over; false where it failed (`fehler_`) or was stopped.
    bool Uebergib();
    bool LegeAn(const CupsVerbindung& verbindung, const Druckerangaben& info, const Medium& medium);
    bool Schreibe(const CupsVerbindung& verbindung, const Druckerangaben& info, const QByteArray& pdf);
    // After the failed call: false, with the reason in `fehler_` (`text` where given and the way
    // held, libcups's otherwise).
    bool Scheitere(const CupsVerbindung& verbindung, const std::string& text = {});
    // Ends the print unless the call succeeded on a way that held: a status read from a
    // response that never came is the previous call's.
    bool Pruefe(const CupsVerbindung& verbindung, bool gelungen);
    // After the hand-over: follows the job, and says what the user must hear of it.
    void Folge();
    void Melde(Druckphase phase) { emit phaseErreicht(phase); }

    const QImage seite_;
    const QRect ziel_;
    const std::chrono::milliseconds frist_;
    const std::chrono::milliseconds verfolgungsfrist_;
    std::stop_token aufgabe_;
    Auftragsspur spur_;
    std::string fehler_;
};
