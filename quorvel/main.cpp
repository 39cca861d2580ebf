#include "CommandLine.h"
#include "CommandLineDownload.h"
#include "LargeBuffers.h"
#include "QuorvelProgram.h"
#include "SingleInstance.h"
#include "UserLanguage.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    returnLargeBuffersToTheSystem();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Decided before any window or display is touched: a mistyped option says so, over ssh too.
    const CommandLine command = CommandLine::parse(arguments);
    if (command.action != CommandLine::Action::Windows) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
        QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
        UserLanguage::install(
            UserLanguage::translationsFolderOf(ProgramFolder::ofRunningExecutable().path()));
        QTextStream out(stdout);
        QTextStream err(stderr);
        CommandLineDownload download(ProgramFolder::ofRunningExecutable(), out, err);
        return download.run(command);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // Ties the windows to the menu entry, on Wayland by the window's application id.
    QApplication::setDesktopFileName(QStringLiteral("quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    UserLanguage::install(
        UserLanguage::translationsFolderOf(ProgramFolder::ofRunningExecutable().path()));
    // Closing the last window does not end the program: only Exit does.
    QApplication::setQuitOnLastWindowClosed(false);

    // Two quorvels would each run the stored schedule. A later start from the menu brings the
    // running one up; one with the desktop, which finds it running already, ends quietly.
    SingleInstance instance(SingleInstance::defaultFolder());
    if (!instance.claim()) {
        if (!command.tray)
            instance.askOwnerToShow();
        return 0;
    }
    QuorvelProgram program(ProgramFolder::ofRunningExecutable());
    QObject::connect(&instance, &SingleInstance::showRequested, &program.mainWindow(),
                     [&program] { program.mainWindow().open_Click(); });
    program.start(command.tray);
    return app.exec();
}
