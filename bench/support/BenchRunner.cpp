#include "BenchRunner.h"

#include "BenchTargets.h"

#include <benchmark/benchmark.h>

namespace {
// Prints as usual and keeps each run's mean real time for the target check.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    // Plain text, so bench/run can pick the figures out of the output.
    RecordingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            BenchTargets::recordRun(run.benchmark_name(), seconds * 1000.0);
        }
    }
};
} // namespace

int runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    BenchTargets::printTimeFigures();
    return 0;
}
