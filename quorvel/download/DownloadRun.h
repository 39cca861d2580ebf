#pragma once

#include "AnswerMemory.h"
#include "DownloadAddresses.h"
#include "DownloadChoices.h"
#include "DownloadOutcome.h"
#include "DownloadProgress.h"
#include "DownloadStarter.h"
#include "DownloadStatus.h"
#include "HttpClient.h"
#include "ReplaceFileContents.h"
#include "TargetFolder.h"
#include "TleWriter.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CategoryAnswer;
class PromptService;
class SiteTiming;

// One download: fetches the selected category files in catalogue order, saves each in the
// target folder under the chosen extension (an OMM answer written as TLE text), reports every step
// in the status window, removes empty category files and, last, fetches the combined file when it
// is selected and the user agrees. A fetch or an answer that fails changes no file. After any
// answer but a whole file, as the site asks of clients, or when no connection opens, nothing more
// is fetched.
//
// The site is asked only when it can have something new: a group it answered less than two
// hours ago is written from the answer kept (see SiteTiming), in any folder and under either
// extension, and after an error answer of the site's it is asked nothing for two hours, unless
// the person who pressed "Download" says to ask anyway.
//
// The run follows the network's signals: it returns to the event loop while a fetch is under
// way, so the windows take input meanwhile.
class DownloadRun : public QObject
{
    Q_OBJECT
public:
    DownloadRun(HttpClient& http, PromptService& prompts, SiteTiming& timing,
                DownloadAddresses addresses, TleWriter::SixDigitNumbers sixDigitNumbers,
                DownloadStatus& status, QObject* parent = nullptr);
    // Abandons a fetch under way: its file stays as it was.
    ~DownloadRun() override;

    // Starts the run and returns at once; finished follows its last step. installFolder is the
    // sky-chart program's install folder as read ("Not Found" when nothing is stored); the
    // report opens with `heading` unless it is empty. A run no person started asks
    // nothing, fetches the combined file when it is selected (the user agreed to it when
    // arming the schedule, or asked for it on the command line), and reports in the status window
    // what a person's run shows in a message box.
    void start(const DownloadChoices& choices, DownloadStarter starter,
               const QString& installFolder, const QString& heading = QString());
    // How the run went so far; whole once finished is emitted.
    const DownloadOutcome& outcome() const { return outcome_; }
    // The question or message the run waits on the user's answer to; empty while it waits for
    // none.
    const QString& openQuestion() const { return openQuestion_; }

    // The question before the combined file, naming the folder it comes from.
    static QString combinedQuestion(const QString& folder);
    // The question before asking a site again within two hours of its error answer.
    static QString askAgainQuestion(const AnswerMemory::ErrorAnswer& error);

signals:
    // The run replaced the folder text (the home folder for an empty one).
    void folderTextReplaced(const QString& text);
    // How far the file being fetched has come, a few times a second at most.
    void progressed(const DownloadProgress& progress);
    void finished();

private:
    // The status window's last line: always ends in "completed", which lets the user close it.
    // notTried counts the files left after the run stopped.
    static QString finalLine(int selected, int failed, int notTried);
    // The site asks clients to stop after any answer but a whole file, and to have a person
    // look into it.
    static bool asksToStop(const HttpResponse& response);

    // Where a fetched file goes.
    struct Placement
    {
        QString path; // the final path
        // The copy under the text file name that the file takes the place of, to go once the
        // run ends; empty when that is the final path itself.
        QString superseded;
    };
    // Where writing a body under its text file name and then renaming it to the chosen
    // extension would leave it.
    static Placement placementOf(const QString& folder, const QString& textFileName,
                                 FileExtension extension);
    // Why a fetched file is not saved, or empty text when it is saved.
    QString refusalOf(const HttpResponse& response, const CategoryAnswer& answer,
                      const Placement& placement) const;
    // How surely a saved file must be on disk before the run goes on.
    static Durability durabilityOf(const Placement& placement);
    // Removes empty category files, and what a run killed while saving left behind.
    static void cleanUpFolder(const QString& folder);

    // What became of one answer, a category's or the combined file's.
    struct Stored
    {
        // The failure as the status window words it; empty when the file was saved.
        QString failure;
        QString path;
        // The objects of the answer left out of the file, named for the status window.
        QString leftOut;
        // What became of the file when it did not fail, where a caller words it.
        QString done;

        // The status window's lines for it.
        QString lines() const;
    };
    // Turns an answer into the file's text and saves it, or says why not: the one step between
    // fetching and saving, whichever file was fetched. name is the file as the user knows it,
    // row its catalogue row. An answer fetched now is kept for the next runs; `kept` is the
    // entry of one kept earlier whose text is the response's body.
    Stored store(int row, const QString& name, const Placement& placement, const QString& address,
                 const HttpResponse& response, const AnswerMemory::Entry* kept = nullptr);
    // The kept answer that stands for asking the site for address now: one the site can have
    // nothing newer for, whose text is whole or which has none.
    std::optional<AnswerMemory::Entry> keptInstead(const QString& address) const;
    // Writes a file from the answer kept for address instead of asking the site, or says that
    // the file stays as it is where only the answer's time is known.
    Stored writeKept(int row, const QString& name, const Placement& placement,
                     const QString& address, const AnswerMemory::Entry& entry,
                     const QDateTime& askAgainAt);
    // The site's answer was no file: remembered, said, and the run stops.
    void siteRefused(int row, const QString& name, const Placement& placement,
                     const QString& address, const HttpResponse& response);
    // The run asks the site nothing, after its error answer within the two hours.
    void holdBack(const AnswerMemory::ErrorAnswer& error);
    void askToAskAgain(const AnswerMemory::ErrorAnswer& error);

    void fetchNextRow();
    // Shows how far the fetch under way of `file` comes, in the status window and to whoever
    // listens.
    void followProgress(const QString& file);
    void rowFetched(int row, const QString& address, const HttpResponse& response);
    void endPass();
    void askForCombined();
    void combinedFetched(const QString& address, const HttpResponse& response);
    void writeKeptCombined(const AnswerMemory::Entry& entry);
    // Tells how the combined file went, and ends the run.
    void combinedStored(const Stored& stored);
    // Removes the copies that the files saved take the place of.
    void removeSuperseded();
    void finish();
    // A file failed: counted, and the first failure kept for the outcome.
    void failedWith(const QString& line);
    // Tells the user what a manual run shows in a message box.
    void tell(const QString& message);
    // How the status window shows: a run no one may be watching leaves the keyboard alone.
    DownloadStatus::Focus focus() const;

    HttpClient& http_;
    PromptService& prompts_;
    SiteTiming& timing_;
    DownloadAddresses addresses_;
    TleWriter::SixDigitNumbers sixDigitNumbers_;
    DownloadStatus& status_;

    DownloadChoices choices_;
    bool unattended_ = false;
    std::optional<TargetFolder> target_;
    std::unique_ptr<HttpTransfer> transfer_;
    int nextRow_ = 0;
    int selected_ = 0;
    int failed_ = 0;
    int notTried_ = 0;
    DownloadOutcome outcome_;
    bool stopped_ = false;
    QStringList superseded_;
    QString openQuestion_;
};
