#pragma once

#include "Downloads.h"
#include "Form1.h"
#include "NativeSettingsStore.h"
#include "QtClipboard.h"
#include "QtHttpClient.h"
#include "QtNetworkStatus.h"
#include "QtProcessLauncher.h"
#include "QtPromptService.h"
#include "QuorvelConfig.h"
#include "QuorvelServices.h"
#include "SystemClock.h"

// quorvel as it runs on the desktop: the system's own services over one program folder, and the
// main window made over them.
class QuorvelProgram
{
public:
    explicit QuorvelProgram(const ProgramFolder& programFolder);
    QuorvelProgram(const QuorvelProgram&) = delete;
    QuorvelProgram& operator=(const QuorvelProgram&) = delete;

    // Opens the program with the splash, taking up a stored daily schedule; with the desktop's
    // start flag among the arguments, straight into the tray. The application quits when the
    // program ends, or when a key on the splash ends it before the main window opens.
    void start(const QStringList& arguments);

    Form1& mainWindow() { return form1_; }

private:
    // The services above, with the page file and quorvel's own settings in the user's folders.
    QuorvelServices servicesOver(const ProgramFolder& programFolder);

    QuorvelConfig config_;
    NativeSettingsStore settings_;
    QtHttpClient http_;
    QtPromptService prompts_;
    SystemClock clock_;
    QtClipboard clipboard_;
    QtProcessLauncher launcher_;
    QtNetworkStatus network_;
    QuorvelServices services_;
    Downloads downloads_;
    Form1 form1_;
};
