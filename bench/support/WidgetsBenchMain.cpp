// The main of benchmarks that time real windows. Linked into such a benchmark itself, so the
// plain main of the support library is never pulled in.
#include "BenchRunner.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Drawn offscreen unless the run names another platform, as in the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
