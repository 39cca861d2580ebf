#include "QuorvelProgram.h"

#include "InformationPage.h"
#include "openwin.h"

#include <QApplication>

QuorvelProgram::QuorvelProgram(const ProgramFolder& programFolder)
    : config_(QuorvelConfig::load(programFolder.file(QStringLiteral("quorvel.ini")))),
      http_(config_.httpLimits()), prompts_(Form1::Caption), services_(servicesOver(programFolder)),
      form1_(services_)
{}

QuorvelServices QuorvelProgram::servicesOver(const ProgramFolder& programFolder)
{
    QuorvelServices services;
    services.settings = &settings_;
    services.http = &http_;
    services.prompts = &prompts_;
    services.clock = &clock_;
    services.clipboard = &clipboard_;
    services.launcher = &launcher_;
    services.programFolder = programFolder;
    services.pageFile = InformationPage::defaultPath();
    services.config = config_;
    return services;
}

void QuorvelProgram::start()
{
    QObject::connect(&form1_, &Form1::programEnded, qApp, &QApplication::quit,
                     Qt::QueuedConnection);
    openwin* splash = form1_.splash();
    QObject::connect(splash, &openwin::endRequested, qApp, &QApplication::quit,
                     Qt::QueuedConnection);
    splash->showAtStart();
}
