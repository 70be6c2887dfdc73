#include "verhaeltnis.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Paar {
    std::string name;
    std::string boden;
    double ziel;
};

std::vector<Paar>& Paare()
{
    static std::vector<Paar> paare;
    return paare;
}

// Keeps every run's time per iteration while the console reporter prints as usual.
class Sammler final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                zeiten[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> zeiten;
};

} // namespace

bool MissGegen(const std::string& name, const std::string& boden, double ziel)
{
    Paare().push_back({name, boden, ziel});
    return true;
}

int LaufeMitVerhaeltnissen(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    benchmark::Shutdown();

    std::printf("\n%-44s %-44s %8s %6s\n", "benchmark", "floor", "ratio", "goal");
    for (const Paar& paar : Paare()) {
        const auto a = sammler.zeiten.find(paar.name);
        const auto b = sammler.zeiten.find(paar.boden);
        if (a == sammler.zeiten.end() || b == sammler.zeiten.end() || b->second <= 0)
            continue;
        const double verhaeltnis = a->second / b->second;
        std::printf("%-44s %-44s %7.2fx %5.1fx%s\n", paar.name.c_str(), paar.boden.c_str(), verhaeltnis,
                    paar.ziel, verhaeltnis <= paar.ziel ? "" : "  over the goal");
    }
    return 0;
}
