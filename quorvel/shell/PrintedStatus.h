#pragma once

#include "DownloadStatus.h"

#include <QTextStream>

// The status window of a download run from the command line: its lines go to standard output
// as they come, each line end as the system writes one. Where standard error is a terminal it
// also shows which file the run is at, on one line that the next output clears.
class PrintedStatus : public DownloadStatus
{
public:
    // `progress` is null where no one watches a terminal.
    PrintedStatus(QTextStream& out, QTextStream* progress);

    void show(Focus) override {}
    void setText(const QString& text) override;
    void append(const QString& text) override;
    void showEnd() override {}
    void close() override {}
    void showProgress(const DownloadProgress& progress) override;
    // Clears the progress line: when a file's fetch ends, and for the last words.
    void endProgress() override;

private:
    QTextStream& out_;
    QTextStream* progress_;
    bool progressShown_ = false;
};
