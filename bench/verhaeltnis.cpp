#include "verhaeltnis.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Paar {
    std::string name;
    std::vector<std::string> boeden;
    double ziel;
};

std::vector<Paar>& Paare()
{
    static std::vector<Paar> paare;
    return paare;
}

// Keeps each benchmark's time per iteration, the median where it was repeated, while the
// console reporter prints as usual.
class Sammler final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                zeiten[run.run_name.str()] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                zeiten[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> zeiten;
};

} // namespace

bool MissGegen(const std::string& name, const std::string& boden, double ziel)
{
    return MissGegen(name, std::vector<std::string>{boden}, ziel);
}

bool MissGegen(const std::string& name, const std::vector<std::string>& boeden, double ziel)
{
    Paare().push_back({name, boeden, ziel});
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
    if (!eigene) {
        argumente.push_back(wiederholungen);
        argumente.push_back(nurMittel);
    }
    argc = static_cast<int>(argumente.size());
    argv = argumente.data();
    benchmark::Initialize(&argc, argv);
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
            vollstaendig = vollstaendig && zeit != sammler.zeiten.end();
            if (zeit != sammler.zeiten.end())
                boden += zeit->second;
            namen += (namen.empty() ? "" : " + ") + teil;
        }
        if (!vollstaendig || boden <= 0)
            continue;
        const double verhaeltnis = gemessen->second / boden;
        std::printf("%-44s %-44s %7.2fx %5.1fx%s\n", paar.name.c_str(), namen.c_str(), verhaeltnis, paar.ziel,
                    verhaeltnis <= paar.ziel ? "" : "  over the goal");
    }
    return 0;
}
