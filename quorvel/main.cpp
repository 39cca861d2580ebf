#include "QuorvelProgram.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // Closing the last window does not end the program: only Exit does.
    QApplication::setQuitOnLastWindowClosed(false);

    QuorvelProgram program(ProgramFolder::ofRunningExecutable());
    program.start(QApplication::arguments());
    return app.exec();
}
