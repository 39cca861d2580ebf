/*
 * Carries out a parsed CommandLine without any window: help and version are printed, usage errors
 * go to standard error with the UsageError status, and the other actions become a download.
 * choicesOf fills the selection, the folder and the extension, each on its own, from the command,
 * then the stored daily download, then the [daily] settings, then defaults, and checks the folder
 * before anything is asked of the site. download runs one DownloadSession inside a local event
 * loop and turns its outcome into the exit status.
 */
#include "CommandLineDownload.h"

#include "CategoryCatalogue.h"
#include "Clock.h"
#include "DownloadSession.h"
#include "DownloadWording.h"
#include "EllReg.h"
#include "LocaleText.h"
#include "PrintedStatus.h"
#include "ScheduleStore.h"
#include "TargetFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <unistd.h>

// services_ refers into system_, which the member order builds first; Windows::None asks for the
// services without any window.
CommandLineDownload::CommandLineDownload(const ProgramFolder& programFolder, QTextStream& out,
                                         QTextStream& err)
    : out_(out), err_(err), system_(programFolder, SystemServices::Windows::None),
      services_(system_.services())
{}

int CommandLineDownload::run(const CommandLine& command)
{
    switch (command.action) {
    case CommandLine::Action::Help:
        out_ << CommandLine::helpText();
        return int(ExitStatus::Current);
    case CommandLine::Action::Version:
        // The name and the number: nothing in it to translate.
        out_ << QStringLiteral("quorvel %1\n").arg(QCoreApplication::applicationVersion());
        return int(ExitStatus::Current);
    case CommandLine::Action::UsageError:
        return usageError(command.faultText());
    case CommandLine::Action::Windows:
    case CommandLine::Action::Download:
        break;
    }
    QString error;
    const std::optional<DownloadChoices> choices = choicesOf(command, &error);
    if (!choices)
        return usageError(error);
    return int(download(*choices));
}

int CommandLineDownload::usageError(const QString& error)
{
    err_ << QCoreApplication::translate("CommandLineDownload",
                                        "quorvel: %1\nTry \"quorvel --help\".\n")
                .arg(error);
    return int(ExitStatus::UsageError);
}

std::optional<DownloadChoices> CommandLineDownload::choicesOf(const CommandLine& command,
                                                              QString* error)
{
    // A stored schedule that fails to load is reported on standard error, and the download still
    // goes on from the other sources.
    QString fault;
    const std::optional<RepeatingSchedule> stored =
        ScheduleStore(services_.ownSettingsFile).load(&fault);
    if (!fault.isEmpty())
        err_ << QCoreApplication::translate(
                    "CommandLineDownload",
                    "quorvel: the daily download stored in %1 is not used: %2.\n")
                    .arg(services_.ownSettingsFile, fault);
    const QuorvelConfig& config = services_.config;
    // A machine without a desktop sets its daily download in quorvel.ini.
    const bool fromSettings =
        !command.selected && !stored && (!config.dailyCategories.isEmpty() || config.dailyCombined);
    DownloadChoices choices;
    // The rows come whole from one source: rows on the command line replace the stored ones rather
    // than add to them.
    if (command.selected) {
        choices.selected = *command.selected;
    } else if (stored) {
        choices.selected = stored->choices.selected;
    } else if (fromSettings) {
        // CombinedRow follows the Combined setting alone; "all" anywhere in Categories marks every
        // row from FirstSiteRow, and any other unknown name stops with an error naming the
        // setting, so "amateur, all" marks every site row.
        choices.selected = QList<bool>(CategoryCatalogue::RowCount, false);
        choices.selected[CategoryCatalogue::CombinedRow] = config.dailyCombined;
        for (const QString& name : config.dailyCategories) {
            const int row = CategoryCatalogue::rowOfCategory(name);
            if (name == QLatin1String("all")) {
                for (int site = CategoryCatalogue::FirstSiteRow; site < CategoryCatalogue::RowCount;
                     ++site)
                    choices.selected[site] = true;
                continue;
            }
            if (row < 0) {
                *error = QCoreApplication::translate(
                             "CommandLineDownload",
                             "The setting Categories in %1 names \"%2\", which is no category; "
                             "the categories are those of the file list without \".txt\", such "
                             "as amateur or tle-new, or all.")
                             .arg(config.userFile, name);
                return std::nullopt;
            }
            choices.selected[row] = true;
        }
    } else {
        *error = QCoreApplication::translate(
                     "CommandLineDownload",
                     "Nothing to download: pass --category NAME (again for more), --all or "
                     "--combined, set a daily download in quorvel's scheduler, or write the "
                     "categories under [daily] Categories= in %1.")
                     .arg(config.userFile);
        return std::nullopt;
    }
    // The folder is chosen apart from the rows: "--category amateur" with a stored daily download
    // still writes into the stored folder.
    if (command.folder)
        choices.folder = *command.folder;
    else if (stored)
        choices.folder = stored->choices.folder;
    else if (fromSettings && !config.dailyFolder.isEmpty())
        choices.folder = config.dailyFolder;
    else
        choices.folder =
            TargetFolder::shownAtStartup(EllReg::ReadInstallFolder(*services_.settings));
    // Tle unless a source says otherwise; a stored extension is taken as it is, while the settings
    // text is checked exactly against "tle" and "txt".
    choices.extension = FileExtension::Tle;
    if (command.extension) {
        choices.extension = *command.extension;
    } else if (stored) {
        choices.extension = stored->choices.extension;
    } else if (fromSettings && !config.dailyExtension.isEmpty()) {
        if (config.dailyExtension != QLatin1String("tle") &&
            config.dailyExtension != QLatin1String("txt")) {
            *error = QCoreApplication::translate("CommandLineDownload",
                                                 "The setting Extension in %1 is tle or txt, not "
                                                 "\"%2\".")
                         .arg(config.userFile, config.dailyExtension);
            return std::nullopt;
        }
        choices.extension =
            config.dailyExtension == QLatin1String("txt") ? FileExtension::Txt : FileExtension::Tle;
    }
    // Made with its missing parents, and tried, before the site is asked: an answer that cannot
    // be saved would cost the user the site's two hours.
    if (const std::optional<FolderProblem> problem =
            TargetFolder::problemOf(choices.folder, true)) {
        *error = DownloadWording::folderProblem(*problem);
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
    // The configuration's problems come first, and err_ is flushed so they reach standard error
    // ahead of the progress lines, which go there through a second stream.
    for (const QString& problem : std::as_const(services_.config.problems))
        err_ << QCoreApplication::translate("CommandLineDownload", "quorvel: %1\n").arg(problem);
    err_.flush();

    DownloadSession session(services_, status);
    QEventLoop loop;
    DownloadOutcome outcome;
    // Connected before start, so an end signalled during start itself is caught: outcome is then
    // already set and isRunning is false.
    QObject::connect(&session, &DownloadSession::ended, &loop, [&](const DownloadOutcome& ended) {
        outcome = ended;
        loop.quit();
    });
    const QDateTime now = services_.clock->now();
    const QString heading =
        QCoreApplication::translate("CommandLineDownload",
                                    "Download from the command line, started at %1 on %2")
            .arg(LocaleText::current().clock(now.time()), LocaleText::current().date(now.date()));
    if (!session.start(choices, DownloadStarter::CommandLine, heading)) {
        err_ << QCoreApplication::translate("CommandLineDownload", "quorvel: %1\n")
                    .arg(DownloadWording::anotherRunOnCommandLine());
        return ExitStatus::RunUnderWay;
    }
    // The loop is entered only while the session still runs: a quit before exec has no effect, so
    // entering exec after the end would wait for good.
    if (session.isRunning())
        loop.exec();
    // Progress is closed off before the summary line goes to standard output.
    status.endProgress();

    out_ << QStringLiteral("\n") << DownloadWording::currentCount(outcome) << QStringLiteral("\n");
    out_.flush();
    // DownloadWording decides whether the outcome calls for a message; an empty text means none.
    if (const QString problem =
            DownloadWording(services_.config.userFile).commandLineProblem(outcome);
        !problem.isEmpty())
        err_ << QCoreApplication::translate("CommandLineDownload", "quorvel: %1\n").arg(problem);
    return exitStatusOf(outcome);
}
