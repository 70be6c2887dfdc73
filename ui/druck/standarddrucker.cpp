// SPDX-License-Identifier: GPL-3.0-or-later
#include "standarddrucker.h"

#include "druckablauf.h"
#include "druckfehler.h"
#include "nachlese.h"

#include "core/fehler.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <memory>
#include <thread>

namespace {

// How long the window waits, when the program ends, for a job begun to be cleared up, and how
// long that may wait for the scheduler.
constexpr std::chrono::milliseconds AbschiedsFrist{800};
constexpr std::chrono::milliseconds NachleseBeimEnde{700};
// How long the box of a time-out waits to learn whether the scheduler holds the whole
// document after all.
constexpr std::chrono::milliseconds Nachschaufrist{5000};
// How often the window looks whether a call to CUPS has gone on for too long.
constexpr std::chrono::milliseconds Blick{100};

// Clears up after a print that was given up, from a thread of its own, which marks
// `nachgelesen` (and `gedruckt`) when it is done. Under the print's lock. Whether there was
// anything to clear up.
bool LiesNach(const std::shared_ptr<Druckablauf>& ablauf, std::chrono::milliseconds frist)
{
    if (!ablauf->spur.angefragt)
        return false;
    std::thread([ablauf, spur = ablauf->spur, frist] {
        const bool gedruckt = RaeumeAuf(spur, frist);
        const std::lock_guard sperre(ablauf->sperre);
        ablauf->gedruckt = gedruckt;
        ablauf->nachgelesen = true;
        ablauf->Melde();
    }).detach();
    return true;
}

} // namespace

QByteArray SeiteAlsPdf(const QImage& bild, const QRect& ziel, const Seitenmass& seite)
{
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter schreiber(&puffer);
        schreiber.setCreator(QString());
        schreiber.setPageLayout(QPageLayout(
            QPageSize(QSizeF(seite.breite, seite.hoehe), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        QPainter maler(&schreiber);
        maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Qt would otherwise embed the picture as JPEG, which alters its pixels.
        maler.setRenderHint(QPainter::LosslessImageRendering, true);
        const double punkteJeMm = schreiber.resolution() / 25.4;
        const QRectF zielPunkte((seite.links + ziel.x() / 10.0) * punkteJeMm, (seite.oben + ziel.y() / 10.0) * punkteJeMm,
                                ziel.width() / 10.0 * punkteJeMm, ziel.height() / 10.0 * punkteJeMm);
        maler.drawImage(zielPunkte, bild);
    }
    return pdf;
}

void DruckeAufStandarddrucker(const QImage& bild, const QRect& ziel, const Druckprobe& probe)
{
    // The page is taken here, before any event is handled: what runs meanwhile cannot change it.
    const QImage seite = bild.copy();
    auto ablauf = std::make_shared<Druckablauf>();
    ablauf->frist = probe.frist;

    QEventLoop warten;
    std::exception_ptr fehlerImFenster;
    bool seiteGegeben = false;
    // Runs on this thread whenever the print layer's thread reports, in whichever event loop
    // is running: also in that of a box opened meanwhile, which then holds nothing up.
    const auto schaue = [&] {
        std::unique_lock sperre(ablauf->sperre);
        if (ablauf->blatt && !seiteGegeben) {
            seiteGegeben = true;
            const Seitenmass blatt = *ablauf->blatt;
            sperre.unlock();
            const QByteArray pdf = SeiteAlsPdf(seite, ziel, blatt);
            sperre.lock();
            ablauf->pdf = pdf.toStdString();
            ablauf->signal.notify_all();
        }
        if (ablauf->fertig)
            warten.quit();
    };
    // A call that has gone on for too long is given up: it ends the print with the error that
    // the time ran out, and its job, if it has one, is cleared up from elsewhere.
    bool zeitUm = false;
    QTimer waechter;
    waechter.setInterval(Blick);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (probe.waehrendDesWartens && !fehlerImFenster) {
            try {
                probe.waehrendDesWartens();
            } catch (...) {
                fehlerImFenster = std::current_exception();
                warten.quit();
                return;
            }
        }
        const std::lock_guard sperre(ablauf->sperre);
        if (ablauf->fertig || !ablauf->aufrufSeit || std::chrono::steady_clock::now() - *ablauf->aufrufSeit < ablauf->frist)
            return;
        zeitUm = true;
        warten.quit();
    });
    waechter.start();
    QObject wecker;
    {
        const std::lock_guard sperre(ablauf->sperre);
        ablauf->wecke = [&wecker, &schaue] { QMetaObject::invokeMethod(&wecker, schaue, Qt::QueuedConnection); };
    }
    std::thread([ablauf] { UebergibSeite(*ablauf); }).detach();
    warten.exec();
    waechter.stop();

    std::unique_lock sperre(ablauf->sperre);
    // Nothing that the thread reports from now on reaches this function's objects.
    ablauf->wecke = nullptr;
    if (ablauf->fertig && !fehlerImFenster) {
        if (!ablauf->fehler.empty())
            throw Laufzeitfehler(ablauf->fehler);
        return;
    }
    // Given up: the thread's call under way ends within a moment, and the job is cleared up
    // from here, by its number or, where that never came, by its name.
    ablauf->aufgegeben = true;
    ablauf->signal.notify_all();
    if (fehlerImFenster) {
        LiesNach(ablauf, ablauf->frist);
        sperre.unlock();
        std::rethrow_exception(fehlerImFenster);
    }
    if (zeitUm) {
        const bool ganz = ablauf->spur.dokumentGesendet;
        LiesNach(ablauf, ablauf->frist);
        if (ganz) {
            // The scheduler may hold the whole document and only its last answer be late: then
            // the page prints, and no box says otherwise.
            bool beantwortet = ablauf->nachgelesen;
            bool abgelaufen = false;
            QEventLoop nachschauen;
            QObject nachschau;
            ablauf->wecke = [&] {
                QMetaObject::invokeMethod(
                    &nachschau,
                    [&] {
                        const std::lock_guard gesperrt(ablauf->sperre);
                        if (!ablauf->nachgelesen)
                            return;
                        beantwortet = true;
                        nachschauen.quit();
                    },
                    Qt::QueuedConnection);
            };
            sperre.unlock();
            if (!beantwortet) {
                QTimer::singleShot(std::min(ablauf->frist, Nachschaufrist), &nachschau, [&] {
                    abgelaufen = true;
                    nachschauen.quit();
                });
                nachschauen.exec();
            }
            sperre.lock();
            ablauf->wecke = nullptr;
            // Neither came: the application quits meanwhile, and no box is shown.
            if ((ablauf->nachgelesen && ablauf->gedruckt) || (!beantwortet && !abgelaufen))
                return;
        }
        throw Laufzeitfehler(Verbindungsfehler(ETIMEDOUT));
    }
    // The loop ended without the print: the application quits. The job, where there may be
    // one, is cleared up on a thread of its own; the window waits for that a moment, but
    // neither for the scheduler nor for the print's thread.
    if (LiesNach(ablauf, NachleseBeimEnde))
        ablauf->signal.wait_for(sperre, AbschiedsFrist, [&] { return ablauf->nachgelesen; });
}
