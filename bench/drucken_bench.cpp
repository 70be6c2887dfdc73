// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken" end to end on the private PDF queue that make bench starts, from the click to the job
// accepted by the scheduler, against the floor of writing the same page as PDF to memory; and
// the longest time the window goes without handling its events meanwhile, also while the
// scheduler hangs for two seconds.
#include "verhaeltnis.h"

#include "ui/irrgarten.h"
#include "ui/plattform.h"
#include "druck/drucke_auf_standarddrucker.h"
#include "druck/seite_als_pdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

// The real printer; the boxes are kept instead of shown, where no one could close them.
class MessPlattform final : public Plattform {
public:
    void Piep() override {}
    void Information(QWidget*, const QString&) override {}
    void Fehler(QWidget*, const QString& text) override { fehler << text; }
    void ZeigerBeschaeftigt() override { ++beschaeftigt; }
    void ZeigerNormal() override { --beschaeftigt; }
    LaufenderDruck Drucke(const QImage& bild, const QRect& ziel) override { return DruckeAufStandarddrucker(bild, ziel); }

    QStringList fehler;
    // The busy pointers not yet taken back: a print's lasts until its outcome.
    int beschaeftigt = 0;
};

double Maximum(const std::vector<double>& werte) { return *std::max_element(werte.begin(), werte.end()); }

bool OhneDrucker(benchmark::State& state)
{
    if (!qEnvironmentVariableIsEmpty("CUPS_SERVER") && !qEnvironmentVariableIsEmpty("QUIRLBAHN_PDF_DIR"))
        return false;
    state.SkipWithError("no private print queue (needs root and CUPS; make bench starts one)");
    for (auto _ : state) {
    }
    return true;
}

// Clicks "Drucken" once per iteration, `vorher` running first, and records the longest time
// the window went without handling its events: a timer that fires whenever it handles them
// measures the gaps between its ticks, and from the click to the first and from the last to
// the end.
void MissDrucken(benchmark::State& state, const std::function<void()>& vorher)
{
    MessPlattform plattform;
    TIrrgarten fenster(plattform);
    fenster.BaueClick();
    QElapsedTimer uhr;
    uhr.start();
    qint64 letzter = 0;
    qint64 laengste = 0;
    QTimer puls;
    puls.setInterval(0);
    QObject::connect(&puls, &QTimer::timeout, [&] {
        const qint64 jetzt = uhr.nsecsElapsed();
        laengste = std::max(laengste, jetzt - letzter);
        letzter = jetzt;
    });
    for (auto _ : state) {
        if (vorher)
            vorher();
        puls.start();
        letzter = uhr.nsecsElapsed();
        fenster.Drucken->click();
        while (plattform.beschaeftigt > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Handed over: what the print measures ends here. Its job, held by the stopped printer,
        // would be followed for a minute, each on a connection of its own, and a hundred of them
        // fill the scheduler's connections for this host.
        Druckauftrag::GibAlleAuf();
        laengste = std::max(laengste, uhr.nsecsElapsed() - letzter);
        puls.stop();
        if (!plattform.fehler.isEmpty()) {
            state.SkipWithError(plattform.fehler.constFirst().toStdString().c_str());
            break;
        }
    }
    state.counters["longest_event_gap_ms"] = static_cast<double>(laengste) / 1e6;
}

void Drucken(benchmark::State& state)
{
    if (!OhneDrucker(state))
        MissDrucken(state, {});
}

// The scheduler stopped with SIGSTOP, as a hung one is, and let go on after two seconds from
// a thread of the benchmark's own.
void DruckenBeiStau(benchmark::State& state)
{
    if (OhneDrucker(state))
        return;
    QFile datei(QDir(qEnvironmentVariable("QUIRLBAHN_PRINT_QUEUE_DIR")).filePath(QStringLiteral("cupsd.pid")));
    const pid_t planer = datei.open(QIODevice::ReadOnly) ? datei.readAll().trimmed().toInt() : 0;
    if (planer <= 0) {
        state.SkipWithError("the private scheduler's pid is unknown");
        for (auto _ : state) {
        }
        return;
    }
    std::vector<std::thread> wecker;
    MissDrucken(state, [&] {
        kill(planer, SIGSTOP);
        wecker.emplace_back([planer] {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            kill(planer, SIGCONT);
        });
    });
    for (std::thread& faden : wecker)
        faden.join();
}

// Rendering the window's picture on the PDF queue's A4 sheet (595 by 842 points), into memory.
void BodenPdf(benchmark::State& state)
{
    MessPlattform plattform;
    TIrrgarten fenster(plattform);
    fenster.BaueClick();
    const Seitenmass a4{595 * 25.4 / 72, 842 * 25.4 / 72, 0, 0, 0, 0, "A4"};
    for (auto _ : state)
        benchmark::DoNotOptimize(SeiteAlsPdf(fenster.Bildraster()->Bild(), QRect(100, 100, 1610, 1202), a4));
}

} // namespace

// The queue holds every job until the end (make bench stops its printer), so the runs are
// counted, and no filter of the scheduler's competes for the processor meanwhile.
BENCHMARK(Drucken)->Unit(benchmark::kMillisecond)->Iterations(20)->ComputeStatistics("max", Maximum);
BENCHMARK(BodenPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(DruckenBeiStau)->Unit(benchmark::kMillisecond)->Iterations(3)->ComputeStatistics("max", Maximum);

[[maybe_unused]] static const bool paar = MissGegen("Drucken/iterations:20", "BodenPdf", 2);
[[maybe_unused]] static const bool luecke = MissHoechstens("Drucken/iterations:20", "longest_event_gap_ms", 50, "ms");
[[maybe_unused]] static const bool stau =
    MissHoechstens("DruckenBeiStau/iterations:3", "longest_event_gap_ms", 50, "ms");
