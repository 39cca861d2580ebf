#pragma once

#include <string>

// The figures a benchmark must reach. A benchmark names a target for one of its runs; after
// the runs each target is printed as a FIGURE line that bench/run gathers into its table.
class BenchTargets
{
public:
    // The mean real time of the run named benchmarkName must stay under limitMs.
    static void timeUnder(const std::string& benchmarkName, double limitMs);
    // Figures measured outside Google Benchmark (ratios, memory): printed at once.
    static void printFigure(const std::string& name, double measured, const std::string& unit,
                            double limit);
    // A figure that could not be measured: it misses its target.
    static void printNotRun(const std::string& name, const std::string& unit, double limit);
    // Called by the benchmark main after every run has been reported.
    static void recordRun(const std::string& benchmarkName, double realMs);
    static void printTimeFigures();
};
