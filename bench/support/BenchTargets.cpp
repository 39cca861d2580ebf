/*
 * Matches the time limits that benchmarks register at static initialisation against the mean times
 * the reporter records, by benchmark name. It prints one tab-separated FIGURE line per target, in
 * registration order, once every run is recorded.
 */
#include "BenchTargets.h"

#include <cstdio>
#include <map>
#include <vector>

namespace {
struct TimeTarget
{
    std::string benchmark;
    double limitMs;
};

// Function-local statics are built on first use, so timeUnder works even when it is called from
// another file's static initialiser.
std::vector<TimeTarget>& timeTargets()
{
    static std::vector<TimeTarget> targets;
    return targets;
}

std::map<std::string, double>& measuredMs()
{
    static std::map<std::string, double> measured;
    return measured;
}
} // namespace

void BenchTargets::timeUnder(const std::string& benchmarkName, double limitMs)
{
    timeTargets().push_back({benchmarkName, limitMs});
}

void BenchTargets::printFigure(const std::string& name, double measured, const std::string& unit,
                               double limit)
{
    std::printf("FIGURE\t%s\t%.3f %s\t< %.3f %s\t%s\n", name.c_str(), measured, unit.c_str(), limit,
                unit.c_str(), measured < limit ? "ok" : "MISSED");
    std::fflush(stdout);
}

void BenchTargets::printNotRun(const std::string& name, const std::string& unit, double limit)
{
    std::printf("FIGURE\t%s\tnot run\t< %.3f %s\tMISSED\n", name.c_str(), limit, unit.c_str());
    std::fflush(stdout);
}

void BenchTargets::recordRun(const std::string& benchmarkName, double realMs)
{
    // A later run with the same name replaces the earlier time.
    measuredMs()[benchmarkName] = realMs;
}

void BenchTargets::printTimeFigures()
{
    for (const TimeTarget& target : timeTargets()) {
        const auto found = measuredMs().find(target.benchmark);
        // A target with no recorded run, because it was filtered out or ended in error, prints as
        // not run and missed.
        if (found == measuredMs().end())
            printNotRun(target.benchmark, "ms", target.limitMs);
        else
            printFigure(target.benchmark, found->second, "ms", target.limitMs);
    }
}
