/*
 * Builds the QuorvelServices that every way of running shares, over one program folder. The
 * configuration, settings, HTTP client, clock and folders are always set. The desktop's network
 * status, prompts, clipboard and launcher are added only when windows are shown.
 */
#include "SystemServices.h"

#include "DataFolder.h"
#include "Form1.h"
#include "InformationPage.h"
#include "ScheduleStore.h"
#include "SiteLedger.h"

SystemServices::SystemServices(const ProgramFolder& programFolder, Windows windows)
{
    const QString programIni = programFolder.file(QStringLiteral("quorvel.ini"));
    // Holds the path by value, so the file can be read anew each time readConfig is called.
    services_.readConfig = [programIni] {
        return QuorvelConfig::load(programIni, QuorvelConfig::userPath());
    };
    services_.config = services_.readConfig();
    // The HTTP limits are taken from the first reading, made here at construction.
    http_ = std::make_unique<QtHttpClient>(services_.config.httpLimits());
    services_.settings = &settings_;
    services_.http = http_.get();
    services_.clock = &clock_;
    services_.programFolder = programFolder;
    services_.dataFolder = DataFolder::of(programFolder);
    services_.pageFile = InformationPage::defaultPath();
    services_.answerFolder = SiteLedger::defaultFolder();
    services_.ownSettingsFile = ScheduleStore::defaultPath();
    // From the command line the construction stops here, and the network, prompt, clipboard and
    // launcher members are left unset.
    if (windows == Windows::None)
        return;
    network_ = std::make_unique<QtNetworkStatus>();
    // Message boxes get the main window's caption as their title.
    prompts_ = std::make_unique<QtPromptService>(Form1::Caption);
    clipboard_ = std::make_unique<QtClipboard>();
    launcher_ = std::make_unique<QtProcessLauncher>();
    services_.network = network_.get();
    services_.prompts = prompts_.get();
    services_.clipboard = clipboard_.get();
    services_.launcher = launcher_.get();
}
