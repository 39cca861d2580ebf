#pragma once

#include "DownloadAddresses.h"
#include "DownloadChoices.h"
#include "DownloadOutcome.h"
#include "DownloadProgress.h"
#include "DownloadQuestion.h"
#include "DownloadStarter.h"
#include "HttpClient.h"
#include "SiteKey.h"
#include "TargetFolder.h"
#include "TleWriter.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

class SiteLedger;

// One download: the selected category files in catalogue order, then the combined file, each
// saved in the target folder under the chosen extension (an OMM answer written as TLE text).
// The site's rules decide for each file whether it is asked, written from the answer kept, or
// left (see SiteRules); a fetch or an answer that fails changes no file.
//
// It reports facts, a record per file and the reason it stopped asking, and words nothing. A
// question for the person who started it (the combined file, a site held) is asked by whoever
// listens: the run waits, doing nothing, until answer() comes. It follows the network's signals
// and returns to the event loop while a fetch is under way.
class DownloadRun : public QObject
{
    Q_OBJECT
public:
    DownloadRun(HttpClient& http, SiteLedger& ledger, DownloadAddresses addresses,
                TleWriter::SixDigitNumbers sixDigitNumbers, QObject* parent = nullptr);
    // Abandons a fetch under way: its file stays as it was.
    ~DownloadRun() override;

    // Starts the run and returns at once; finished follows its last step. installFolder is the
    // sky-chart program's install folder as read ("Not Found" when nothing is stored).
    // ledgerWritable: what the site is asked can be kept for the next runs. A run no person
    // started asks nothing: it fetches the combined file when it is selected (agreed to when the
    // schedule was armed, or asked for on the command line).
    void start(const DownloadChoices& choices, DownloadStarter starter,
               const QString& installFolder, bool ledgerWritable);
    // What the run has done so far; whole once finished is emitted.
    const DownloadOutcome& outcome() const { return outcome_; }
    // The question the run waits on, while it waits.
    const std::optional<DownloadQuestion>& question() const { return question_; }
    // The person's answer to the question the run waits on: true for Yes.
    void answer(bool yes);

signals:
    // The run replaced the folder text (the home folder for an empty one).
    void folderTextReplaced(const QString& text);
    // A request for the file goes out now; index counts from 1 up to count.
    void fileStarting(const FileOutcome& file, int index, int count);
    // How far the file being fetched has come, a few times a second at most.
    void progressed(const DownloadProgress& progress);
    void fileDone(const FileOutcome& file);
    // The run stopped asking the site (see outcome().stop).
    void stopped(const DownloadOutcome& outcome);
    // The category files are done; the combined file, if asked for, comes next.
    void passEnded(const DownloadOutcome& outcome);
    void questionAsked(const DownloadQuestion& question);
    void finished();

private:
    struct Planned
    {
        int row = 0;
        QString address;
        SiteKey key;
    };

    // Where a file goes.
    struct Placement
    {
        QString path; // the final path
        // The copy under the text file name that the file takes the place of, to go once the
        // run ends; empty when that is the final path itself.
        QString superseded;
    };
    Placement placementOf(int row);
    // The record of a file before anything is done about it.
    FileOutcome recordOf(const Planned& file, const Placement& placement) const;

    // Goes through the files from the next one, until one waits on a fetch or an answer.
    void goOn();
    // The question a person must answer before the file is asked for; none when all are
    // answered. `refused` tells that one was answered No.
    std::optional<DownloadQuestion>
    questionBefore(const Planned& file, const std::optional<SiteHold>& hold, bool* refused) const;
    void fetch(const Planned& file, const Placement& placement);
    void fetched(const HttpResponse& response);
    // Turns an answer into the file's text and saves it, or says in the record why not.
    // lengthChecked: the answer is known to be whole.
    void writeFrom(FileOutcome& record, const Placement& placement, const QByteArray& answer,
                   bool lengthChecked, FileOutcome::Result written);
    // Why the answer may not take the place of the file; Why::None when it may.
    static FileOutcome::Why refusalOf(FileOutcome& record, const Placement& placement,
                                      bool lengthChecked, bool endsInLineEnd);
    void stop(DownloadOutcome::Stop reason);
    void done(const FileOutcome& record);
    void endPass();
    void finish();
    // Removes the copies that the files saved take the place of.
    void removeSuperseded();
    // Removes empty category files, and what a run killed while saving left behind.
    static void cleanUpFolder(const QString& folder);

    HttpClient& http_;
    SiteLedger& ledger_;
    DownloadAddresses addresses_;
    TleWriter::SixDigitNumbers sixDigitNumbers_;

    DownloadChoices choices_;
    bool unattended_ = false;
    bool ledgerWritable_ = true;
    std::optional<TargetFolder> target_;
    QList<Planned> files_;
    int next_ = 0;
    bool passEnded_ = false;
    std::unique_ptr<HttpTransfer> transfer_;
    std::optional<DownloadQuestion> question_;
    // The person's answers: per held site, on asking without a ledger, on the combined file.
    QHash<QString, bool> heldSiteAnswers_;
    std::optional<bool> withoutLedgerAnswer_;
    std::optional<bool> combinedAnswer_;
    QStringList superseded_;
    DownloadOutcome outcome_;
};
