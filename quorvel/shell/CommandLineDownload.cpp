#include "CommandLineDownload.h"

#include "CategoryCatalogue.h"
#include "Clock.h"
#include "DownloadSession.h"
#include "DownloadWording.h"
#include "EllReg.h"
#include "PrintedStatus.h"
#include "ScheduleStore.h"
#include "TargetFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <unistd.h>

CommandLineDownload::CommandLineDownload(const ProgramFolder& programFolder, QTextStream& out,
                                         QTextStream& err)
    : out_(out), err_(err), system_(programFolder, SystemServices::Windows::None),
      services_(system_.services())
{}

int CommandLineDownload::run(const QStringList& arguments)
{
    const DownloadCommandLine command = DownloadCommandLine::parse(arguments);
    switch (command.action) {
    case DownloadCommandLine::Action::Help:
        out_ << DownloadCommandLine::helpText();
        return int(ExitStatus::Current);
    case DownloadCommandLine::Action::Version:
        // The name and the number: nothing in it to translate.
        out_ << QStringLiteral("quorvel %1\n").arg(QCoreApplication::applicationVersion());
        return int(ExitStatus::Current);
    case DownloadCommandLine::Action::UsageError:
        err_ << QCoreApplication::translate("CommandLineDownload",
                                            "quorvel: %1\nTry \"quorvel --help\".\n")
                    .arg(command.error);
        return int(ExitStatus::UsageError);
    case DownloadCommandLine::Action::Download:
        break;
    }
    QString error;
    const std::optional<DownloadChoices> choices = choicesOf(command, &error);
    if (!choices) {
        err_ << QCoreApplication::translate("CommandLineDownload", "quorvel: %1\n").arg(error);
        return int(ExitStatus::UsageError);
    }
    return int(download(*choices));
}

std::optional<DownloadChoices> CommandLineDownload::choicesOf(const DownloadCommandLine& command,
                                                              QString* error)
{
    QString fault;
    const std::optional<RepeatingSchedule> stored =
        ScheduleStore(services_.ownSettingsFile).load(&fault);
    if (!fault.isEmpty())
        err_ << QCoreApplication::translate(
                    "CommandLineDownload",
                    "quorvel: the daily download stored in %1 is not used: %2.\n")
                    .arg(services_.ownSettingsFile, fault);
    DownloadChoices choices;
    if (command.selected)
        choices.selected = *command.selected;
    else if (stored)
        choices.selected = stored->choices.selected;
    else {
        *error = QCoreApplication::translate(
            "CommandLineDownload", "Nothing to download: pass --category NAME (again for more), "
                                   "--all or --combined, or set a daily download in quorvel's "
                                   "scheduler.");
        return std::nullopt;
    }
    if (command.folder)
        choices.folder = *command.folder;
    else if (stored)
        choices.folder = stored->choices.folder;
    else
        choices.folder =
            TargetFolder::shownAtStartup(EllReg::ReadInstallFolder(*services_.settings));
    choices.extension =
        command.extension.value_or(stored ? stored->choices.extension : FileExtension::Tle);

    // A folder that is a file, or whose parent is missing, could take no file: said at once.
    const QFileInfo folder(TargetFolder::onDisk(choices.folder));
    if (folder.exists() ? !folder.isDir() : !QFileInfo(folder.absolutePath()).isDir()) {
        *error = QCoreApplication::translate("CommandLineDownload",
                                             "The folder %1 is no folder and cannot be made one.")
                     .arg(choices.folder);
        return std::nullopt;
    }
    return choices;
}

ExitStatus CommandLineDownload::download(const DownloadChoices& choices)
{
    // Progress only where a person watches a terminal; a log or a journal gets the lines alone.
    std::optional<QTextStream> progress;
    if (::isatty(STDERR_FILENO))
        progress.emplace(stderr);
    PrintedStatus status(out_, progress ? &*progress : nullptr);
    for (const QString& problem : std::as_const(services_.config.problems))
        err_ << QCoreApplication::translate("CommandLineDownload", "quorvel: %1\n").arg(problem);
    err_.flush();

    DownloadSession session(services_, status);
    QEventLoop loop;
    DownloadOutcome outcome;
    QObject::connect(&session, &DownloadSession::ended, &loop, [&](const DownloadOutcome& ended) {
        outcome = ended;
        loop.quit();
    });
    const QDateTime now = services_.clock->now();
    const QString heading =
        QCoreApplication::translate("CommandLineDownload",
                                    "Download from the command line, started at %1 on %2")
            .arg(now.toString(QStringLiteral("HH:mm:ss")),
                 now.toString(QStringLiteral("d/M/yyyy")));
    if (!session.start(choices, DownloadStarter::CommandLine, heading)) {
        err_ << QCoreApplication::translate("CommandLineDownload", "quorvel: %1\n")
                    .arg(DownloadWording::anotherRunOnCommandLine());
        return ExitStatus::RunUnderWay;
    }
    if (session.isRunning())
        loop.exec();
    status.endProgress();

    out_ << QStringLiteral("\n") << DownloadWording::currentCount(outcome) << QStringLiteral("\n");
    out_.flush();
    if (const QString problem =
            DownloadWording(services_.config.userFile).commandLineProblem(outcome);
        !problem.isEmpty())
        err_ << QCoreApplication::translate("CommandLineDownload", "quorvel: %1\n").arg(problem);
    return exitStatusOf(outcome);
}
