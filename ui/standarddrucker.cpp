// SPDX-License-Identifier: GPL-3.0-or-later
#include "standarddrucker.h"

#include "druckablauf.h"

#include "core/fehler.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>

#include <exception>
#include <memory>
#include <thread>

namespace {

// How long the window waits, when the program ends, for a job begun to be cancelled.
constexpr std::chrono::milliseconds AbschiedsFrist{800};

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
            ablauf->quittiert = gezaehlt;
            ablauf->signal.notify_all();
        }
        if (ablauf->fertig || fehlerImFenster)
            warten.quit();
    };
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
        sperre.unlock();
        std::rethrow_exception(fehlerImFenster);
    }
    // The loop ended without the print: the application quits. A thread that is still waiting
    // for the scheduler notices within a beat and cancels its job; one that is stuck where it
    // cannot notice, in resolving a name, is left behind.
    ablauf->signal.wait_for(sperre, AbschiedsFrist, [&] { return ablauf->beendet; });
}
