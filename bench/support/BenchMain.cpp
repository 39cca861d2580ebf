/*
 * Makes the Qt core application first, then runs the benchmarks.
 */
#include "BenchRunner.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
