// SPDX-License-Identifier: GPL-3.0-or-later
#include "verhaeltnis.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Paar {
    std::string name;
    // Benchmarks whose times are added up to form the one floor.
    std::vector<std::string> boeden;
    // The largest ratio of time to floor that still meets the goal.
    double ziel;
};

std::vector<Paar>& Paare()
{
    // Local to the function, so that the list exists at its first use: the benchmark files
    // register during static initialization, whose order across files is unspecified.
    static std::vector<Paar> paare;
    return paare;
}

struct Grenze {
    std::string name;
    std::string zaehler;
    double grenze;
    std::string einheit;
};

std::vector<Grenze>& Grenzen()
{
    static std::vector<Grenze> grenzen;
    return grenzen;
}

// Whether a run ended in SkipWithError (or was skipped otherwise), in Google Benchmark before
// 1.8 (Debian 12's error_occurred) and from 1.8 on (Debian 13's skipped).
template <typename Lauf>
bool OhneErgebnis(const Lauf& run)
{
    // The branch not taken is discarded only because run's type is a template parameter; in a
    // plain function the member lacking in the installed library would not compile.
    if constexpr (requires { run.error_occurred; })
        return run.error_occurred;
    else
        return run.skipped != decltype(run.skipped){}; // internal::NotSkipped, which older versions lack
}

// Keeps each benchmark's time per iteration, the median where it was repeated, while the
// console reporter prints as usual.
class Sammler final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (OhneErgebnis(run))
                continue;
            // A benchmark run once has no median, so its single run counts. With repetitions the
            // single runs are passed over and the aggregates below supply the values.
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) {
                // This time is in the unit the benchmark was registered with, so a benchmark and
                // its floors need the same unit for their ratio to mean anything. The key is the
                // run's name without an aggregate's suffix, but with its arguments, as in
                // "Baue/30/50".
                zeiten[run.run_name.str()] = run.GetAdjustedRealTime();
                Zaehler(run);
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                zeiten[run.run_name.str()] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "max") {
                // Only the counters are taken here, the time stays the median's. With repetitions,
                // a benchmark without a "max" statistic therefore gets no line for its limits.
                Zaehler(run);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> zeiten;
    // The counters of single runs, or their largest value over the repetitions.
    std::map<std::string, std::map<std::string, double>> zaehler;

private:
    void Zaehler(const Run& run)
    {
        for (const auto& [name, wert] : run.counters)
            zaehler[run.run_name.str()][name] = wert.value;
    }
};

} // namespace

bool MissGegen(const std::string& name, const std::string& boden, double ziel)
{
    return MissGegen(name, std::vector<std::string>{boden}, ziel);
}

bool MissGegen(const std::string& name, const std::vector<std::string>& boeden, double ziel)
{
    // The names are not checked here: one that matches no run merely leaves its line out of the
    // report.
    Paare().push_back({name, boeden, ziel});
    // The result lets a call initialize a static variable, and so run before main.
    return true;
}

bool MissHoechstens(const std::string& name, const std::string& zaehler, double grenze, const std::string& einheit)
{
    Grenzen().push_back({name, zaehler, grenze, einheit});
    return true;
}

int LaufeMitVerhaeltnissen(int argc, char** argv)
{
    // Medians of five repetitions unless told otherwise: single runs on a shared machine vary
    // by a third.
    std::vector<char*> argumente(argv, argv + argc);
    static char wiederholungen[] = "--benchmark_repetitions=5";
    static char nurMittel[] = "--benchmark_report_aggregates_only=true";
    bool eigene = false;
    for (char* argument : argumente)
        eigene = eigene || std::string(argument).rfind("--benchmark_repetitions", 0) == 0;
    // Repetitions given on the command line drop both defaults, so the single runs are printed
    // again too.
    if (!eigene) {
        argumente.push_back(wiederholungen);
        argumente.push_back(nurMittel);
    }
    argc = static_cast<int>(argumente.size());
    // From here argv points into the vector, which must neither grow nor go away while it is used.
    argv = argumente.data();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever is left beside the program's name is
    // an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    benchmark::Shutdown();

    std::printf("\n%-44s %-44s %8s %6s\n", "benchmark", "floor", "ratio", "goal");
    for (const Paar& paar : Paare()) {
        const auto gemessen = sammler.zeiten.find(paar.name);
        if (gemessen == sammler.zeiten.end())
            continue;
        double boden = 0;
        std::string namen;
        bool vollstaendig = true;
        for (const std::string& teil : paar.boeden) {
            const auto zeit = sammler.zeiten.find(teil);
            // One floor without a time, filtered out or skipped, drops the whole comparison: a sum
            // lacking a part would make the ratio look too large.
            vollstaendig = vollstaendig && zeit != sammler.zeiten.end();
            if (zeit != sammler.zeiten.end())
                boden += zeit->second;
            namen += (namen.empty() ? "" : " + ") + teil;
        }
        if (!vollstaendig || boden <= 0)
            continue;
        // For example, 300 against floors of 100 and 80 gives 300 / 180, printed as 1.67x, which
        // is within a goal of 2.
        const double verhaeltnis = gemessen->second / boden;
        std::printf("%-44s %-44s %7.2fx %5.1fx%s\n", paar.name.c_str(), namen.c_str(), verhaeltnis, paar.ziel,
                    verhaeltnis <= paar.ziel ? "" : "  over the goal");
    }
    for (const Grenze& grenze : Grenzen()) {
        const auto lauf = sammler.zaehler.find(grenze.name);
        if (lauf == sammler.zaehler.end())
            continue;
        const auto wert = lauf->second.find(grenze.zaehler);
        if (wert == lauf->second.end())
            continue;
        std::printf("%s %s: %.2f %s at most, goal %.0f %s%s\n", grenze.name.c_str(), grenze.zaehler.c_str(),
                    wert->second, grenze.einheit.c_str(), grenze.grenze, grenze.einheit.c_str(),
                    wert->second <= grenze.grenze ? "" : "  over the goal");
    }
    // A missed goal is only marked in its line; the exit status stays 0.
    return 0;
}
