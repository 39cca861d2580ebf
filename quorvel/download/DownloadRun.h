#pragma once

#include "DownloadAddresses.h"

#include <QString>

class DownloadStatus;
class HttpClient;
class PromptService;
class TargetFolder;
struct DownloadChoices;

// One download: fetches the selected category files in catalogue order, saves each in the
// target folder under the chosen extension, reports every step in the status window, removes
// empty category files and, last, fetches the combined file when it is selected and the user
// agrees. A failed fetch changes no file; after an answer by which the site asks clients to
// stop, nothing more is fetched.
class DownloadRun
{
public:
    DownloadRun(HttpClient& http, PromptService& prompts, DownloadAddresses addresses,
                DownloadStatus& status);

    // Returns when the run's last step is done.
    void run(const DownloadChoices& choices);

private:
    // The status window's last line: always ends in "completed", which lets the user close it.
    static QString finalLine(int selected, int failed);
    // The question before the combined file, naming the folder it comes from.
    static QString combinedQuestion(const QString& folder);
    // The site asks clients to stop after 403, 429 and any server error.
    static bool asksToStop(int httpStatus);

    struct Saved
    {
        bool ok = false;
        QString path; // the final path
        QString error;
    };

    // Saves a body as writing it under its text file name and then renaming it to the chosen
    // extension would leave it, but in one step: the new file replaces the old one only once
    // it is complete, and a save that fails changes nothing.
    static Saved save(const QString& folder, const QString& textFileName, const QByteArray& body,
                      bool textExtension);
    static void removeEmptyCategoryFiles(const QString& folder);
    void fetchCombined(TargetFolder& target, const DownloadChoices& choices);

    HttpClient& http_;
    PromptService& prompts_;
    DownloadAddresses addresses_;
    DownloadStatus& status_;
};
