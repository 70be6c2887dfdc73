// SPDX-License-Identifier: GPL-3.0-or-later
#include "standarddrucker.h"

#include "druckablauf.h"
#include "druckfehler.h"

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

#include <cerrno>
#include <exception>
#include <memory>
#include <thread>

namespace {

// How long the window waits, when the program ends, for a job begun to be cancelled, and how
// long that cancel may wait for the scheduler to accept it.
constexpr std::chrono::milliseconds AbschiedsFrist{800};
constexpr std::chrono::milliseconds AbbruchBeimEnde{500};
// How often the window looks whether a call to CUPS has gone on for too long.
constexpr std::chrono::milliseconds Blick{100};

// Cancels the print's job, where it has one, from a thread of its own, which marks `beendet`
// when it is done. Under the print's lock.
void BrichAbImHintergrund(const std::shared_ptr<Druckablauf>& ablauf, std::chrono::milliseconds frist)
{
    if (ablauf->auftrag <= 0)
        return;
    std::thread([ablauf, drucker = ablauf->drucker, auftrag = ablauf->auftrag, frist] {
        BrichAuftragAb(drucker, auftrag, frist);
        const std::lock_guard sperre(ablauf->sperre);
        ablauf->beendet = true;
        ablauf->signal.notify_all();
    }).detach();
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
    ablauf->stueckweise = static_cast<bool>(probe.nachJedemStueck);

    QEventLoop warten;
    std::exception_ptr fehlerImFenster;
    bool seiteGegeben = false;
    int gezaehlt = 0;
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
        while (gezaehlt < ablauf->stuecke && !fehlerImFenster) {
            ++gezaehlt;
            sperre.unlock();
            try {
                probe.nachJedemStueck();
            } catch (...) {
                fehlerImFenster = std::current_exception();
            }
            sperre.lock();
            // A piece whose hook failed is not acknowledged: the thread goes on waiting for it
            // and so sees at once that the print was given up.
            if (fehlerImFenster)
                break;
            ablauf->quittiert = gezaehlt;
            ablauf->signal.notify_all();
        }
        if (ablauf->fertig || fehlerImFenster)
            warten.quit();
    };
    // A call that has gone on for too long is given up: it ends the print with the error that
    // the time ran out, and its job, if it has one, is cancelled from elsewhere.
    bool zeitUm = false;
    QTimer waechter;
    waechter.setInterval(Blick);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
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

    std::unique_lock sperre(ablauf->sperre);
    // Nothing that the thread reports from now on reaches this function's objects.
    ablauf->wecke = nullptr;
    if (ablauf->fertig && !fehlerImFenster) {
        if (!ablauf->fehler.empty())
            throw Laufzeitfehler(ablauf->fehler);
        return;
    }
    ablauf->aufgegeben = true;
    ablauf->signal.notify_all();
    if (fehlerImFenster) {
        // The thread is not inside a call: it sees this at once and cancels its job itself.
        sperre.unlock();
        std::rethrow_exception(fehlerImFenster);
    }
    if (zeitUm) {
        BrichAbImHintergrund(ablauf, ablauf->frist);
        throw Laufzeitfehler(Verbindungsfehler(ETIMEDOUT));
    }
    // The loop ended without the print: the application quits. A thread between two calls
    // ends at once and cancels its job; for one that waits for the scheduler the job is
    // cancelled from elsewhere, and the thread is left behind.
    if (ablauf->aufrufSeit)
        BrichAbImHintergrund(ablauf, AbbruchBeimEnde);
    ablauf->signal.wait_for(sperre, AbschiedsFrist, [&] { return ablauf->beendet; });
}
