#pragma once

#include "DownloadOutcome.h"
#include "DownloadQuestion.h"
#include "FileOutcome.h"
#include "SiteHold.h"

#include <QCoreApplication>
#include <QString>

// The one place that words a download's facts, for the status window, the message boxes, the
// tray, the scheduler and the command line alike. Nothing reads these words back.
class DownloadWording
{
    Q_DECLARE_TR_FUNCTIONS(DownloadWording)

public:
    // settingsFile: the file a user writes the addresses into, which advice names.
    explicit DownloadWording(QString settingsFile);

    // The status window's line as a request goes out, before its file's lines.
    static QString starting(const FileOutcome& file);
    // The status window's lines for a file once it is done.
    QString fileLines(const FileOutcome& file) const;
    // Why the run stopped asking the site, as a paragraph of the status window.
    QString stopLines(const DownloadOutcome& outcome) const;
    // The last line of the category files, which always ends in "completed" (the status
    // window then lets the user close it).
    static QString passLine(const DownloadOutcome& outcome);
    static QString question(const DownloadQuestion& question);
    // What a person is told of the combined file once the run has ended; empty where the run
    // did nothing about it.
    QString combinedMessage(const FileOutcome& file) const;
    // One or two sentences for a notification of a run no one may have watched.
    QString summary(const DownloadOutcome& outcome) const;
    // The hold, as the scheduler waits it out.
    static QString scheduleWaits(const SiteHold& hold);
    // The last line of a run from the command line, and what it says on standard error;
    // empty for nothing.
    static QString currentCount(const DownloadOutcome& outcome);
    QString commandLineProblem(const DownloadOutcome& outcome) const;
    // Another run, of this quorvel or another one of the user's, holds the run lock.
    static QString anotherRun(qint64 process);
    static QString anotherRunOnCommandLine();
    // The lines naming the objects of the answer that the file leaves out or names otherwise;
    // none when there are none.
    static QString objectsLines(const FileOutcome& file);
    // Why files cannot be saved in a folder.
    static QString folderProblem(const FolderProblem& problem);
    // The opening line after a question the run before left open was closed as No.
    static QString closedQuestion(const DownloadQuestion& question);

    // A moment as these texts show it: the local time of day, hours and minutes, in the user's
    // locale.
    static QString clockText(const QDateTime& moment);

private:
    // Why a file is not current, in one sentence; empty for one that is.
    QString whyNotCurrent(const FileOutcome& file, const DownloadOutcome& outcome) const;
    QString failure(const FileOutcome& file) const;
    static QString holdWords(const SiteHold& hold);
    // What the user can do after a 404.
    QString notFoundAdvice(const FileOutcome& file) const;

    QString settingsFile_;
};
