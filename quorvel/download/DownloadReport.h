#pragma once

#include "DownloadStarter.h"
#include "DownloadStatus.h"
#include "DownloadWording.h"

#include <QObject>

class DownloadRun;

// A run's report in the status window: each fact of the run, as it comes, in the words of
// DownloadWording. A person's run closes the window before the combined file comes, and is
// told of it in a message box once it has ended; a run no one may watch keeps its report open,
// and leaves the keyboard to the window the user types in.
class DownloadReport : public QObject
{
    Q_OBJECT
public:
    DownloadReport(DownloadRun& run, DownloadStatus& status, DownloadStarter starter,
                   DownloadWording wording, QObject* parent = nullptr);

    // Shows the window with the report's opening lines; none when empty.
    void open(const QString& opening);
    // Adds a paragraph to the report, and shows its end.
    void add(const QString& lines);

private:
    DownloadStatus::Focus focus() const;
    void fileStarting(const FileOutcome& file);
    void fileDone(const FileOutcome& file);

    DownloadStatus& status_;
    DownloadStarter starter_;
    DownloadWording wording_;
    // The window was closed for the combined file, in a person's run.
    bool closed_ = false;
};
