#pragma once

#include "CommandLine.h"
#include "DownloadChoices.h"
#include "ExitStatus.h"
#include "SystemServices.h"

#include <QTextStream>
#include <optional>

// `quorvel --download`: one download with no window and no display, over the same services,
// session, answers kept and run lock as the program's own downloads. Only Qt Core and Network
// are used on the way: it runs under a QCoreApplication, over ssh, from a timer.
class CommandLineDownload
{
public:
    CommandLineDownload(const ProgramFolder& programFolder, QTextStream& out, QTextStream& err);
    CommandLineDownload(const CommandLineDownload&) = delete;
    CommandLineDownload& operator=(const CommandLineDownload&) = delete;

    // Does what the command line asks, and returns the exit status.
    int run(const CommandLine& command);

private:
    // The choices of the command, filled in from the stored daily download and the defaults;
    // nothing when they cannot be, which `error` says.
    std::optional<DownloadChoices> choicesOf(const CommandLine& command, QString* error);
    // Says what was wrong on standard error; the exit status for it.
    int usageError(const QString& error);
    ExitStatus download(const DownloadChoices& choices);

    QTextStream& out_;
    QTextStream& err_;
    SystemServices system_;
    QuorvelServices& services_;
};
