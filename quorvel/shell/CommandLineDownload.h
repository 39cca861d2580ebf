#pragma once

#include "DownloadChoices.h"
#include "DownloadCommandLine.h"
#include "NativeSettingsStore.h"
#include "QtHttpClient.h"
#include "QuorvelConfig.h"
#include "QuorvelServices.h"
#include "StandardErrorPrompts.h"
#include "SystemClock.h"

#include <QTextStream>
#include <optional>

// `quorvel --download`: one download with no window and no display, over the same services,
// session, answers kept and run lock as the program's own downloads. Only Qt Core and Network
// are used on the way: it runs under a QCoreApplication, over ssh, from a timer.
class CommandLineDownload
{
public:
    enum ExitStatus
    {
        Current = 0,     // every file asked for is current
        SomeFailed = 1,  // some file is not
        UsageError = 2,  // the arguments could not be used
        SiteError = 3,   // the site answered an error and was asked nothing more
        RunUnderWay = 4, // another quorvel download is under way
    };

    CommandLineDownload(const ProgramFolder& programFolder, QTextStream& out, QTextStream& err);
    CommandLineDownload(const CommandLineDownload&) = delete;
    CommandLineDownload& operator=(const CommandLineDownload&) = delete;

    // Does what the arguments (the program's name left out) ask, and returns the exit status.
    int run(const QStringList& arguments);

private:
    // The choices of the command, filled in from the stored daily download and the defaults;
    // nothing when they cannot be, which `error` says.
    std::optional<DownloadChoices> choicesOf(const DownloadCommandLine& command, QString* error);
    int download(const DownloadChoices& choices);

    QTextStream& out_;
    QTextStream& err_;
    QuorvelConfig config_;
    NativeSettingsStore settings_;
    QtHttpClient http_;
    StandardErrorPrompts prompts_;
    SystemClock clock_;
    QuorvelServices services_;
};
