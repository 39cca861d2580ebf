#include "DownloadReport.h"

#include "CategoryCatalogue.h"
#include "DownloadRun.h"

namespace {
const QString CrLf = QStringLiteral("\r\n");
} // namespace

DownloadReport::DownloadReport(DownloadRun& run, DownloadStatus& status, DownloadStarter starter,
                               DownloadWording wording, QObject* parent)
    : QObject(parent), status_(status), starter_(starter), wording_(std::move(wording))
{
    connect(&run, &DownloadRun::fileStarting, this, &DownloadReport::fileStarting);
    connect(&run, &DownloadRun::progressed, this,
            [this](const DownloadProgress& progress) { status_.showProgress(progress); });
    connect(&run, &DownloadRun::fileDone, this, &DownloadReport::fileDone);
    connect(&run, &DownloadRun::stopped, this,
            [this](const DownloadOutcome& outcome) { add(wording_.stopLines(outcome)); });
    connect(&run, &DownloadRun::passEnded, this,
            [this](const DownloadOutcome& outcome) { add(DownloadWording::passLine(outcome)); });
}

DownloadStatus::Focus DownloadReport::focus() const
{
    return starter_ == DownloadStarter::Person ? DownloadStatus::Focus::Take
                                               : DownloadStatus::Focus::Leave;
}

void DownloadReport::open(const QString& opening)
{
    status_.show(focus());
    status_.setText(opening.isEmpty() ? QString() : opening + CrLf + CrLf);
}

void DownloadReport::add(const QString& lines)
{
    if (lines.isEmpty())
        return;
    // The report is closed by now in a person's run: what it must still say opens it again.
    if (closed_) {
        status_.show(focus());
        closed_ = false;
    }
    status_.append(lines);
    status_.showEnd();
}

void DownloadReport::fileStarting(const FileOutcome& file)
{
    if (file.row != CategoryCatalogue::CombinedRow) {
        add(DownloadWording::starting(file));
        return;
    }
    // A person is told of the combined file in a message box; a report no one may watch keeps
    // it.
    if (starter_ == DownloadStarter::Person) {
        status_.close();
        closed_ = true;
        return;
    }
    add(CrLf + CrLf + DownloadWording::starting(file));
}

void DownloadReport::fileDone(const FileOutcome& file)
{
    status_.endProgress();
    if (file.row != CategoryCatalogue::CombinedRow) {
        add(wording_.fileLines(file));
        return;
    }
    if (starter_ == DownloadStarter::Person) {
        // Only the objects left out or renamed open the report again; the rest goes into the
        // message box.
        if (const QString objects = DownloadWording::objectsLines(file);
            file.current() && !objects.isEmpty())
            add(CrLf + CrLf + objects);
        return;
    }
    const QString lines = file.result == FileOutcome::Result::NotTried
                              ? QString()
                              : CrLf + CrLf + wording_.combinedMessage(file);
    add(lines);
}
