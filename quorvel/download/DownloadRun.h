#pragma once

#include "DownloadAddresses.h"
#include "DownloadChoices.h"
#include "HttpClient.h"
#include "TargetFolder.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class DownloadStatus;
class PromptService;

// One download: fetches the selected category files in catalogue order, saves each in the
// target folder under the chosen extension, reports every step in the status window, removes
// empty category files and, last, fetches the combined file when it is selected and the user
// agrees. A fetch or an answer that fails changes no file. After an answer by which the site
// asks clients to stop, or when no connection opens, nothing more is fetched.
//
// The run follows the network's signals: it returns to the event loop while a fetch is under
// way, so the windows take input meanwhile.
class DownloadRun : public QObject
{
    Q_OBJECT
public:
    DownloadRun(HttpClient& http, PromptService& prompts, DownloadAddresses addresses,
                DownloadStatus& status, QObject* parent = nullptr);
    // Abandons a fetch under way: its file stays as it was.
    ~DownloadRun() override;

    // Starts the run and returns at once; finished follows its last step.
    void start(const DownloadChoices& choices);

signals:
    void finished();

private:
    // The status window's last line: always ends in "completed", which lets the user close it.
    static QString finalLine(int selected, int failed);
    // The question before the combined file, naming the folder it comes from.
    static QString combinedQuestion(const QString& folder);
    // The site asks clients to stop after 403, 429 and any server error.
    static bool asksToStop(int httpStatus);
    // Why a fetched file is not saved, or empty text when it is saved.
    static QString refusalOf(const HttpResponse& response);

    struct Saved
    {
        bool ok = false;
        QString path; // the final path
        QString error;
        QString superseded; // the copy under the other extension, to go once the run is on disk
    };

    // Saves a body as writing it under its text file name and then renaming it to the chosen
    // extension would leave it, but in one step: the new file replaces the old one only once
    // it is complete, and a save that fails changes nothing.
    static Saved save(const QString& folder, const QString& textFileName, const QByteArray& body,
                      bool textExtension);
    // Removes empty category files, and what a run killed while saving left behind.
    static void cleanUpFolder(const QString& folder);

    void fetchNextRow();
    void rowFetched(int row, const QString& address, const HttpResponse& response);
    void endPass();
    void askForCombined();
    void combinedFetched(const QString& address, const HttpResponse& response);
    // Removes the copies that the files saved take the place of.
    void removeSuperseded();
    void finish();

    HttpClient& http_;
    PromptService& prompts_;
    DownloadAddresses addresses_;
    DownloadStatus& status_;

    DownloadChoices choices_;
    std::optional<TargetFolder> target_;
    std::unique_ptr<HttpTransfer> transfer_;
    int nextRow_ = 0;
    int selected_ = 0;
    int failed_ = 0;
    bool stopped_ = false;
    QStringList superseded_;
};
