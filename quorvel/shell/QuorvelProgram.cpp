#include "QuorvelProgram.h"

#include "AnswerMemory.h"
#include "DataFolder.h"
#include "DesktopAutostart.h"
#include "InformationPage.h"
#include "ScheduleStore.h"
#include "openwin.h"

#include <QApplication>
#include <QDebug>

QuorvelProgram::QuorvelProgram(const ProgramFolder& programFolder)
    : config_(QuorvelConfig::load(programFolder.file(QStringLiteral("quorvel.ini")),
                                  QuorvelConfig::userPath())),
      http_(config_.httpLimits()), prompts_(Form1::Caption), services_(servicesOver(programFolder)),
      downloads_(services_), form1_(services_, downloads_)
{
    // In the log once, besides each download's status window: a program that waits in the
    // tray may run nothing for days.
    for (const QString& problem : std::as_const(config_.problems))
        qWarning().noquote() << problem;
}

QuorvelServices QuorvelProgram::servicesOver(const ProgramFolder& programFolder)
{
    QuorvelServices services;
    services.settings = &settings_;
    services.http = &http_;
    services.prompts = &prompts_;
    services.clock = &clock_;
    services.clipboard = &clipboard_;
    services.launcher = &launcher_;
    services.network = &network_;
    services.programFolder = programFolder;
    services.dataFolder = DataFolder::of(programFolder);
    services.pageFile = InformationPage::defaultPath();
    services.answerFolder = AnswerMemory::defaultFolder();
    services.ownSettingsFile = ScheduleStore::defaultPath();
    services.config = config_;
    return services;
}

void QuorvelProgram::start(const QStringList& arguments)
{
    QObject::connect(&form1_, &Form1::programEnded, qApp, &QApplication::quit,
                     Qt::QueuedConnection);
    downloads_.resumeStoredSchedule();
    if (arguments.contains(DesktopAutostart::TrayFlag)) {
        // Started with the desktop: no one is there to press on past the splash.
        form1_.startInTray();
        return;
    }
    // The program opens with the splash; a key pressed there before it continues ends it.
    openwin* splash = form1_.splash();
    QObject::connect(splash, &openwin::endRequested, qApp, &QApplication::quit,
                     Qt::QueuedConnection);
    splash->showAtStart();
}
