#include "QuorvelProgram.h"

#include "openwin.h"

#include <QApplication>
#include <QDebug>

QuorvelProgram::QuorvelProgram(const ProgramFolder& programFolder)
    : system_(programFolder, SystemServices::Windows::Shown), downloads_(system_.services()),
      form1_(system_.services(), downloads_)
{
    // In the log once, besides each download's status window: a program that waits in the
    // tray may run nothing for days.
    for (const QString& problem : std::as_const(system_.services().config.problems))
        qWarning().noquote() << problem;
}

void QuorvelProgram::start(bool inTray)
{
    QObject::connect(&form1_, &Form1::programEnded, qApp, &QApplication::quit,
                     Qt::QueuedConnection);
    downloads_.resumeStoredSchedule();
    if (inTray) {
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
