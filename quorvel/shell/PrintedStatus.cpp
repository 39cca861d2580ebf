#include "PrintedStatus.h"

#include <QCoreApplication>

PrintedStatus::PrintedStatus(QTextStream& out, QTextStream* progress, int files)
    : out_(out), progress_(progress), files_(files)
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
    if (!progress_)
        return;
    // The download's own line for a file it starts, in the language it writes it; the line
    // break tells it from other lines that begin with the same word in a translation.
    const QString starting =
        QCoreApplication::translate("DownloadRun", "Downloading ") + QLatin1String("\r\n");
    started_ += int(text.count(starting));
    if (started_ == 0)
        return;
    *progress_ << QCoreApplication::translate("PrintedStatus", "[file %1 of %2]")
                      .arg(started_)
                      .arg(files_);
    progress_->flush();
    progressShown_ = true;
}

void PrintedStatus::endProgress()
{
    if (!progressShown_)
        return;
    // Back to the start of the line, and the line cleared.
    *progress_ << "\r\x1b[K";
    progress_->flush();
    progressShown_ = false;
}
