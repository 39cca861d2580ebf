#include "CommandLineDownload.h"

#include "AnswerMemory.h"
#include "CategoryCatalogue.h"
#include "DataFolder.h"
#include "DownloadSession.h"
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
    : out_(out), err_(err),
      config_(QuorvelConfig::load(programFolder.file(QStringLiteral("quorvel.ini")),
                                  QuorvelConfig::userPath())),
      http_(config_.httpLimits()), prompts_(err)
{
    services_.settings = &settings_;
    services_.http = &http_;
    services_.prompts = &prompts_;
    services_.clock = &clock_;
    services_.programFolder = programFolder;
    services_.dataFolder = DataFolder::of(programFolder);
    services_.answerFolder = AnswerMemory::defaultFolder();
    services_.ownSettingsFile = ScheduleStore::defaultPath();
    services_.config = config_;
}

int CommandLineDownload::run(const QStringList& arguments)
{
    const DownloadCommandLine command = DownloadCommandLine::parse(arguments);
    switch (command.action) {
    case DownloadCommandLine::Action::Help:
        out_ << DownloadCommandLine::helpText();
        return Current;
    case DownloadCommandLine::Action::Version:
        // The name and the number: nothing in it to translate.
        out_ << QStringLiteral("quorvel %1\n").arg(QCoreApplication::applicationVersion());
        return Current;
    case DownloadCommandLine::Action::UsageError:
        err_ << QCoreApplication::translate("CommandLineDownload",
                                            "quorvel: %1\nTry \"quorvel --help\".\n")
                    .arg(command.error);
        return UsageError;
    case DownloadCommandLine::Action::Download:
        break;
    }
    QString error;
    const std::optional<DownloadChoices> choices = choicesOf(command, &error);
    if (!choices) {
        err_ << QCoreApplication::translate("CommandLineDownload", "quorvel: %1\n").arg(error);
        return UsageError;
    }
    return download(*choices);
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

int CommandLineDownload::download(const DownloadChoices& choices)
{
    const int files = int(choices.selected.count(true));
    // Progress only where a person watches a terminal; a log or a journal gets the lines alone.
    std::optional<QTextStream> progress;
    if (::isatty(STDERR_FILENO))
        progress.emplace(stderr);
    PrintedStatus status(out_, progress ? &*progress : nullptr, files);
    for (const QString& problem : std::as_const(config_.problems))
        err_ << QCoreApplication::translate("CommandLineDownload", "quorvel: %1\n").arg(problem);
    err_.flush();

    DownloadSession session(services_, status);
    QEventLoop loop;
    DownloadOutcome outcome;
    QObject::connect(&session, &DownloadSession::ended, &loop, [&](const DownloadOutcome& ended) {
        outcome = ended;
        loop.quit();
    });
    const QDateTime now = clock_.now();
    const QString heading =
        QCoreApplication::translate("CommandLineDownload",
                                    "Download from the command line, started at %1 on %2")
            .arg(now.toString(QStringLiteral("HH:mm:ss")),
                 now.toString(QStringLiteral("d/M/yyyy")));
    if (!session.start(choices, DownloadStarter::CommandLine, heading)) {
        err_ << QCoreApplication::translate(
            "CommandLineDownload", "quorvel: another quorvel download is under way; try again when "
                                   "it has ended.\n");
        return RunUnderWay;
    }
    if (session.isRunning())
        loop.exec();
    status.endProgress();

    const int current = files - outcome.failed;
    out_ << QCoreApplication::translate("CommandLineDownload",
                                        "\n%1 of %n files asked for are current.\n", nullptr, files)
                .arg(current);
    out_.flush();
    if (outcome.siteError) {
        err_ << QCoreApplication::translate(
            "CommandLineDownload", "quorvel: the site answered an error; it is asked nothing for 2 "
                                   "hours. Look into it before the next run (see above).\n");
        return SiteError;
    }
    if (outcome.failed > 0) {
        err_ << QCoreApplication::translate("CommandLineDownload",
                                            "quorvel: %1 of %n files failed; the first: %2\n",
                                            nullptr, files)
                    .arg(outcome.failed)
                    .arg(outcome.firstFailure);
        return SomeFailed;
    }
    return Current;
}
