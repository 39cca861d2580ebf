#include "PrintedStatus.h"

#include <QCoreApplication>

PrintedStatus::PrintedStatus(QTextStream& out, QTextStream* progress)
    : out_(out), progress_(progress)
{}

void PrintedStatus::setText(const QString& text)
{
    append(text);
}

void PrintedStatus::append(const QString& text)
{
    endProgress();
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out_ << lines;
    out_.flush();
}

void PrintedStatus::showProgress(const DownloadProgress& progress)
{
    if (!progress_ || progressShown_)
        return;
    // Once a file, after the line's text, which stays when the next output clears it again.
    *progress_ << "\x1b"
                  "7 "
               << QCoreApplication::translate("PrintedStatus", "[file %1 of %2]")
                      .arg(progress.index)
                      .arg(progress.count);
    progress_->flush();
    progressShown_ = true;
}

void PrintedStatus::endProgress()
{
    if (!progressShown_)
        return;
    // Back to where it began, and the rest of the line cleared.
    *progress_ << "\x1b"
                  "8"
                  "\x1b[K";
    progress_->flush();
    progressShown_ = false;
}
