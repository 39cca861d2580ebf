#pragma once

#include "AnswerMemory.h"
#include "DownloadChoices.h"
#include "DownloadOutcome.h"
#include "DownloadProgress.h"
#include "DownloadStarter.h"
#include "SiteTiming.h"

#include <QList>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <optional>

class DownloadAddresses;
class DownloadRun;
class DownloadStatus;
struct QuorvelServices;

// quorvel's downloads from start to end, one at a time, whether a person, the scheduler or the
// command line started them: it fetches the choices with the settings of the day, reports in
// the status window, and afterwards makes the satellite lists of the categories saved anew,
// unless the settings say the user keeps them by hand. The windows only show what it tells.
//
// One at a time holds for every quorvel of the user: a run holds a lock beside the site's
// answers kept, so the program in the tray and the command line never run at once.
class DownloadSession : public QObject
{
    Q_OBJECT
public:
    DownloadSession(QuorvelServices& services, DownloadStatus& status, QObject* parent = nullptr);

    // Starts a download of `choices` and returns at once; whether it started, which it does not
    // while another is under way, here or in another quorvel of the user's (the status window
    // then says so). The report opens with `heading` unless it is empty, after the
    // settings that could not be used, since each run goes without them.
    bool start(const DownloadChoices& choices, DownloadStarter starter,
               const QString& heading = QString());
    bool isRunning() const { return !run_.isNull(); }
    // Whether a download is under way, here or in another quorvel of the user's.
    bool isBusy();
    // Ends the download under way at once; the file in flight stays as it was.
    void abandon();
    // Adds a line to the status window's report, and shows its end.
    void report(const QString& line);
    // When the download under way waits on the user's answer to a question: closes the question
    // as No would, so that the download ends and the scheduler's may start, whose report then
    // says so. Whether there was one.
    bool closeOpenQuestion();
    // The error answer of a site that `choices` would ask, within the two hours after which
    // quorvel asks it again on its own: a scheduled download waits for their end.
    std::optional<AnswerMemory::ErrorAnswer> siteErrorFor(const DownloadChoices& choices) const;

signals:
    void started(const DownloadChoices& choices, DownloadStarter starter);
    // The download replaced the folder text (the home folder for an empty one).
    void folderTextReplaced(const QString& text);
    // How far the file being fetched has come, a few times a second at most.
    void progressed(const DownloadProgress& progress, DownloadStarter starter);
    // The satellite lists of these catalogue rows changed after the download.
    void listsRewritten(const QList<int>& rows);
    // The download has come to its end; the next one may start.
    void ended(const DownloadOutcome& outcome, DownloadStarter starter);

private:
    void runFinished();
    // Whether this session may run: it holds the lock, or none can be kept.
    bool takeRunLock();
    // Makes the lists of the categories saved anew from the files saved; a failure is said where
    // the starter will see it.
    void listsFollow(const QMap<int, QString>& savedFiles);

    // The addresses the settings of the day give.
    DownloadAddresses addresses() const;

    QuorvelServices& services_;
    DownloadStatus& status_;
    AnswerMemory answers_;
    SiteTiming timing_;
    // Held while a run of this session is under way.
    QLockFile runLock_;
    QPointer<DownloadRun> run_;
    DownloadStarter starter_ = DownloadStarter::Person;
    // The question closed for the next download, to be said in its report.
    QString closedQuestion_;
};
