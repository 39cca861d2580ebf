// The main of benchmarks that time real windows. Linked into such a benchmark itself, so the
// plain main of the support library is never pulled in.
#include "BenchRunner.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

int main(int argc, char** argv)
{
    // Drawn offscreen unless the run names another platform, as in the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = runBenchmarks(argc, argv);
    // Windows a benchmark keeps for the program's life go before the application does; a
    // window may take others with it.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget>& window : std::as_const(windows))
        delete window.data();
    return status;
}
