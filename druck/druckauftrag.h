// SPDX-License-Identifier: GPL-3.0-or-later
// One print, from the click to the job's last word: the page of an image on the default
// destination, as `lp` picks it. Lives on the window's thread; its worker (druckarbeiter.h)
// speaks to CUPS on a thread of its own and reports only by queued signals, and the same
// thread does the after-care of a job left unsettled. Two threads take part, and a third for
// a few milliseconds: the window's, which owns this object and its watch over the
// scheduler's answers; the print's; and one that renders the page while the scheduler
// creates the job.
//
// The outcome (ausgangBekannt) comes when the page was handed over, when the hand-over
// failed, or when a call to CUPS went without an answer for `frist`; where the scheduler may
// hold the whole document, only once the after-care has asked it what became of the job.
// After a hand-over the print follows its job until the scheduler has taken it on, and says
// so (nachricht) only where it did not. GibAuf() is the one way to give a print up: the
// application's end (the window's close, a termination signal) and the tests all take it.
#pragma once

#include "auftragsspur.h"
#include "druckphase.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class Druckarbeiter;

// How long one exchange with the scheduler may go without an answer before the print fails.
inline constexpr std::chrono::milliseconds Antwortfrist{30000};
// How long a print follows its job after the hand-over: a page prints within seconds of it,
// and a job still waiting after a minute waits for something the user must know of.
inline constexpr std::chrono::milliseconds Verfolgungsfrist{60000};

class Druckauftrag final : public QObject {
    Q_OBJECT
public:
    Druckauftrag(const QImage& bild, const QRect& ziel, std::chrono::milliseconds frist = Antwortfrist,
                 std::chrono::milliseconds verfolgungsfrist = Verfolgungsfrist);
    // Stops the print's thread (given up, if it still runs) without waiting for it; its worker
    // is then left to it.
    ~Druckauftrag() override;
    Q_DISABLE_COPY_MOVE(Druckauftrag)

    void Beginne();
    // Gives the print up: its outcome no longer matters, its call under way ends within half a
    // second, and a job it began is settled by the after-care. Nothing is reported any more.
    void GibAuf();
    // The owner lets go: a print whose outcome is not known yet is given up and reports
    // nothing; one that follows its job goes on and may still send its nachricht. The object
    // deletes itself once its thread has ended, at once where it has.
    void Entlasse();

    Druckphase Phase() const { return phase_; }
    // Empty where the page was handed over, else the text of the failure; nothing while
    // unknown and for a print given up.
    const std::optional<QString>& Ausgang() const { return ausgang_; }

    // Every print under way.
    static void GibAlleAuf();

signals:
    void phaseGewechselt(Druckphase phase);
    // The outcome is known (Ausgang()), or the print was given up. Once.
    void ausgangBekannt();
    // After a hand-over that succeeded: the scheduler did not take the job on, in words for
    // the user's box. At most once, and never for a print given up.
    void nachricht(const QString& text);

private:
    friend void BeendeAlleDrucke(std::chrono::milliseconds frist);
    struct Faden;
    void Wechsle(Druckphase phase);
    void Verfolge(const Auftragsspur& spur);
    void Erfahre(const QString& fehler);
    void Berichte(const QString& text);
    void ZeitUm();
    void Beendet();
    // Whether the print's thread has let go of the worker, waiting for it until `bis`.
    bool LosgelassenBis(std::chrono::steady_clock::time_point bis);

    QImage seite_;
    QRect ziel_;
    std::chrono::milliseconds frist_;
    std::chrono::milliseconds verfolgungsfrist_;
    Druckphase phase_ = Druckphase::Verbinden;
    Auftragsspur spur_;
    std::optional<QString> ausgang_;
    bool entlassen_ = false;
    bool beendet_ = false;
    QTimer wache_;
    std::shared_ptr<Faden> faden_;
    // Lives on the window's thread, as its connections do; the print's thread only emits its
    // signals, and lets go of it before it ends.
    std::unique_ptr<Druckarbeiter> arbeiter_;
    bool losgelassen_ = false;
};
