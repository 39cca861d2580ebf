#pragma once

#include "DownloadChoices.h"
#include "DownloadOutcome.h"
#include "DownloadProgress.h"
#include "DownloadQuestion.h"
#include "DownloadStarter.h"
#include "SiteHold.h"
#include "SiteLedger.h"

#include <QList>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <optional>

class DownloadAddresses;
class DownloadRun;
class DownloadStatus;
struct QuorvelConfig;
struct QuorvelServices;

// quorvel's downloads from start to end, one at a time, whether a person, the scheduler or the
// command line started them: it fetches the choices with the settings of the day, read anew for
// each run, keeps the site's rules in the site's ledger, reports in the status window, and
// afterwards makes the satellite lists of the categories written anew, unless the settings say
// the user keeps them by hand. The windows only show what it tells.
//
// One at a time holds for every quorvel of the user: a run holds a lock beside the site's
// ledger, so the program in the tray and the command line never run at once.
class DownloadSession : public QObject
{
    Q_OBJECT
public:
    DownloadSession(QuorvelServices& services, DownloadStatus& status, QObject* parent = nullptr);
    ~DownloadSession() override;

    // Starts a download of `choices` and returns at once; whether it started, which it does not
    // while another is under way, here or in another quorvel of the user's (the status window
    // then says so, but to the command line, which says so itself). The report opens with the
    // settings that could not be used, since each run goes without them, then `heading`.
    bool start(const DownloadChoices& choices, DownloadStarter starter,
               const QString& heading = QString());
    bool isRunning() const { return !run_.isNull(); }
    // Whether a download is under way, here or in another quorvel of the user's.
    bool isBusy();
    // Ends the download under way at once; the file in flight stays as it was.
    void abandon();
    // Adds a line to the status window's report, and shows its end.
    void report(const QString& line);
    // The question the download under way waits on, while it waits.
    std::optional<DownloadQuestion> openQuestion() const;
    // The person's answer to the open question: true for Yes.
    void answer(bool yes);
    // When the download under way waits on the user's answer to a question: answers it No, so
    // that the download ends and the scheduler's may start, whose report then says so.
    // Whether there was one.
    bool closeOpenQuestion();
    // What holds a site that `choices` would ask, for the two hours after its answer other than
    // a file: a scheduled download waits for their end.
    std::optional<SiteHold> siteHoldFor(const DownloadChoices& choices);

signals:
    void started(const DownloadChoices& choices, DownloadStarter starter);
    // The download replaced the folder text (the home folder for an empty one).
    void folderTextReplaced(const QString& text);
    // How far the file being fetched has come, a few times a second at most.
    void progressed(const DownloadProgress& progress, DownloadStarter starter);
    // A person's download waits on the answer to the question.
    void questionAsked(const DownloadQuestion& question);
    // The open question was answered without the person, who need not see it any more.
    void questionWithdrawn();
    // The satellite lists of these catalogue rows changed after the download.
    void listsRewritten(const QList<int>& rows);
    // The lists did not all follow a person's download: the message says why.
    void listsNotFollowed(const QString& message);
    // The download has come to its end; the next one may start.
    void ended(const DownloadOutcome& outcome, DownloadStarter starter);

private:
    enum class Lock
    {
        Taken,
        HeldElsewhere,
        // No lock can be made where the ledger lives: the ledger cannot be written either.
        Unwritable,
    };
    Lock takeRunLock();
    void runFinished();
    // Makes the lists of the categories written anew from the files written. A failure is said
    // in the report of a run no one may watch; for a person's it is returned, to be told once
    // the run has ended.
    QString listsFollow(const QMap<int, QString>& writtenFiles);
    // The settings of the day: quorvel.ini as it is now.
    QuorvelConfig settingsNow() const;
    static DownloadAddresses addressesOf(const QuorvelConfig& config);

    QuorvelServices& services_;
    DownloadStatus& status_;
    SiteLedger ledger_;
    // Held while a run of this session is under way.
    QLockFile runLock_;
    QPointer<DownloadRun> run_;
    DownloadStarter starter_ = DownloadStarter::Person;
    bool followDownloads_ = true;
    // The question closed for the next download, to be said in its report.
    std::optional<DownloadQuestion> closedQuestion_;
};
