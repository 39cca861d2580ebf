#pragma once

#include "NativeSettingsStore.h"
#include "QtClipboard.h"
#include "QtHttpClient.h"
#include "QtNetworkStatus.h"
#include "QtProcessLauncher.h"
#include "QtPromptService.h"
#include "QuorvelServices.h"
#include "SystemClock.h"

#include <memory>

// The system's own services over one program folder, made in one place for every way quorvel
// runs: the settings, the network, the clock, the user's folders and quorvel.ini, read anew for
// each download; and, where there are windows, the desktop's word on the network, message boxes,
// the clipboard and the browser.
class SystemServices
{
public:
    enum class Windows
    {
        None, // the command line: nothing that needs a display
        Shown,
    };

    SystemServices(const ProgramFolder& programFolder, Windows windows);
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    QuorvelServices& services() { return services_; }

private:
    NativeSettingsStore settings_;
    SystemClock clock_;
    std::unique_ptr<QtHttpClient> http_;
    std::unique_ptr<QtNetworkStatus> network_;
    std::unique_ptr<QtPromptService> prompts_;
    std::unique_ptr<QtClipboard> clipboard_;
    std::unique_ptr<QtProcessLauncher> launcher_;
    QuorvelServices services_;
};
