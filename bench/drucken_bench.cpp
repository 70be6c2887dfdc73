// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken" end to end on the private PDF queue that make bench starts, from the click to the job
// accepted by the scheduler, against the floor of writing the same page as PDF to memory; and
// the longest time the window goes without handling its events meanwhile.
#include "verhaeltnis.h"

#include "ui/irrgarten.h"
#include "ui/plattform.h"
#include "ui/standarddrucker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// The real printer; the boxes are kept instead of shown, where no one could close them.
class MessPlattform final : public Plattform {
public:
    void Piep() override {}
    void Information(QWidget*, const QString&) override {}
    void Fehler(QWidget*, const QString& text) override { fehler << text; }
    void ZeigerBeschaeftigt() override {}
    void ZeigerNormal() override {}
    void Drucke(const QImage& bild, const QRect& ziel) override { DruckeAufStandarddrucker(bild, ziel); }

    QStringList fehler;
};

double Maximum(const std::vector<double>& werte) { return *std::max_element(werte.begin(), werte.end()); }

void Drucken(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || qEnvironmentVariableIsEmpty("QUIRLBAHN_PDF_DIR")) {
        state.SkipWithError("no private print queue (needs root and CUPS; make bench starts one)");
        for (auto _ : state) {
        }
        return;
    }
    MessPlattform plattform;
    TIrrgarten fenster(plattform);
    fenster.BaueClick();

    // A timer that fires whenever the window handles its events: the gaps between its ticks,
    // and from the click to the first and from the last to the end, are the times the window
    // does not answer.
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
        puls.start();
        letzter = uhr.nsecsElapsed();
        fenster.Drucken->click();
        laengste = std::max(laengste, uhr.nsecsElapsed() - letzter);
        puls.stop();
        if (!plattform.fehler.isEmpty()) {
            state.SkipWithError(plattform.fehler.constFirst().toStdString().c_str());
            break;
        }
    }
    state.counters["longest_event_gap_ms"] = static_cast<double>(laengste) / 1e6;
}

// Rendering the window's picture on the PDF queue's A4 sheet (595 by 842 points), into memory.
void BodenPdf(benchmark::State& state)
{
    MessPlattform plattform;
    TIrrgarten fenster(plattform);
    fenster.BaueClick();
    const Seitenmass a4{595 * 25.4 / 72, 842 * 25.4 / 72, 0, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(SeiteAlsPdf(fenster.Bildraster()->Bild(), QRect(100, 100, 1610, 1202), a4));
}

} // namespace

// The queue holds every job until the end (make bench stops its printer), so the runs are
// counted, and no filter of the scheduler's competes for the processor meanwhile.
BENCHMARK(Drucken)->Unit(benchmark::kMillisecond)->Iterations(20)->ComputeStatistics("max", Maximum);
BENCHMARK(BodenPdf)->Unit(benchmark::kMillisecond);

[[maybe_unused]] static const bool paar = MissGegen("Drucken/iterations:20", "BodenPdf", 3);
[[maybe_unused]] static const bool luecke = MissHoechstens("Drucken/iterations:20", "longest_event_gap_ms", 50, "ms");
