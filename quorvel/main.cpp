#include "DesktopAutostart.h"
#include "Form1.h"
#include "InformationPage.h"
#include "NativeSettingsStore.h"
#include "QtClipboard.h"
#include "QtHttpClient.h"
#include "QtProcessLauncher.h"
#include "QtPromptService.h"
#include "QuorvelServices.h"
#include "ScheduleStore.h"
#include "SystemClock.h"
#include "openwin.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // Closing the last window does not end the program: only Exit does.
    QApplication::setQuitOnLastWindowClosed(false);

    const ProgramFolder programFolder = ProgramFolder::ofRunningExecutable();
    const QuorvelConfig config =
        QuorvelConfig::load(programFolder.file(QStringLiteral("quorvel.ini")));

    NativeSettingsStore settings;
    QtHttpClient http(config.httpLimits());
    QtPromptService prompts(Form1::Caption);
    SystemClock clock;
    QtClipboard clipboard;
    QtProcessLauncher launcher;

    QuorvelServices services;
    services.settings = &settings;
    services.http = &http;
    services.prompts = &prompts;
    services.clock = &clock;
    services.clipboard = &clipboard;
    services.launcher = &launcher;
    services.programFolder = programFolder;
    services.pageFile = InformationPage::defaultPath();
    services.ownSettingsFile = ScheduleStore::defaultPath();
    services.config = config;

    Form1 form1(services);
    QObject::connect(&form1, &Form1::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    if (QApplication::arguments().contains(DesktopAutostart::TrayFlag)) {
        // Started with the desktop: no one is there to press on past the splash.
        form1.startInTray();
    } else {
        form1.resumeStoredSchedule();
        // The program opens with the splash; a key pressed there before it continues ends it.
        openwin* splash = form1.splash();
        QObject::connect(splash, &openwin::endRequested, &app, &QApplication::quit,
                         Qt::QueuedConnection);
        splash->showAtStart();
    }
    return app.exec();
}
