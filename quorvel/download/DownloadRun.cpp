#include "DownloadRun.h"

#include "CategoryAnswer.h"
#include "CategoryCatalogue.h"
#include "DownloadStatus.h"
#include "ElementData.h"
#include "PromptService.h"
#include "ReplaceFileContents.h"
#include "TextLines.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {
const QString CrLf = QStringLiteral("\r\n");
const QString CombinedName = QStringLiteral("alldat.txt");

// A category file ends in a line end; a body cut short almost never does.
bool endsInLineEnd(const QByteArray& body)
{
    return body.isEmpty() || body.endsWith('\n') || body.endsWith('\r');
}

QString sizeOf(const QString& path)
{
    return QString::number(QFileInfo(TargetFolder::onDisk(path)).size());
}

// A web page, as a network's sign-in page is; the site's data never is one.
bool isWebPage(const QByteArray& body)
{
    const QByteArray start = body.left(1024).trimmed().toLower();
    return start.startsWith("<!doctype html") || start.contains("<html");
}

// The element sets of the file at path; none when there is no such file.
qsizetype elementSetsIn(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const std::optional<QByteArray> bytes = TextLines::readBytes(TargetFolder::onDisk(path));
    return bytes ? countElementSets(*bytes) : 0;
}
} // namespace

DownloadRun::DownloadRun(HttpClient& http, PromptService& prompts, DownloadAddresses addresses,
                         TleWriter::SixDigitNumbers sixDigitNumbers, DownloadStatus& status,
                         QObject* parent)
    : QObject(parent), http_(http), prompts_(prompts), addresses_(std::move(addresses)),
      sixDigitNumbers_(sixDigitNumbers), status_(status)
{}

DownloadRun::~DownloadRun() = default;

QString DownloadRun::finalLine(int selected, int failed, int notTried)
{
    if (failed == 0 && notTried == 0)
        return tr("All selected downloads completed");
    if (notTried > 0) {
        // Files the run never asked for are not blamed on the site. Whole clauses, so that a
        // translation can put them in its own order; the line still ends in "completed".
        const QString failedClause =
            tr("%1 of %2 selected downloads failed").arg(failed).arg(selected);
        QString notTriedClause;
        if (notTried == 1)
            notTriedClause = failed == 1 ? tr("1 was not tried after it")
                                         : tr("1 was not tried after the last of them");
        else
            notTriedClause = (failed == 1 ? tr("%1 were not tried after it")
                                          : tr("%1 were not tried after the last of them"))
                                 .arg(notTried);
        const QString outcome =
            failed + notTried < selected ? tr("the rest completed") : tr("the run completed");
        return tr("%1 and %2; %3").arg(failedClause, notTriedClause, outcome);
    }
    if (failed < selected)
        return tr("%1 of %2 selected downloads failed; the rest completed")
            .arg(failed)
            .arg(selected);
    if (selected == 1)
        return tr("The selected download failed; the run completed");
    return tr("All %n selected downloads failed; the run completed", nullptr, selected);
}

QString DownloadRun::combinedQuestion(const QString& folder)
{
    return tr("You have selected to download the TLE file alldat, this file is over "
              "1MB in size and is likely to take a long time to download, it is also "
              "being downloaded from a different site to all the other files, %1, do you wish "
              "to continue?")
        .arg(folder);
}

bool DownloadRun::asksToStop(const HttpResponse& response)
{
    // Failures that never got an answer (no connection, no data) are no answer of the site's.
    return !response.ok && response.status != 0 && response.status != 200 && response.status != 203;
}

DownloadRun::Placement DownloadRun::placementOf(const QString& folder, const QString& textFileName,
                                                FileExtension extension)
{
    const QString writtenPath = folder + textFileName;
    Placement placement;
    placement.path = CategoryCatalogue::withExtension(writtenPath, suffixOf(extension));
    if (placement.path != writtenPath)
        placement.superseded = writtenPath;
    return placement;
}

QString DownloadRun::refusalOf(const HttpResponse& response, const CategoryAnswer& answer,
                               const Placement& placement) const
{
    if (!response.ok) {
        if (!response.movedTo.isEmpty())
            return tr("%1; correct the address in %2")
                .arg(response.error, addresses_.settingsFile());
        return response.error;
    }
    // A notice of the site's, or a proxy's or a network's page answered in its place.
    if (!answer.refusal().isEmpty())
        return answer.refusal();
    const qsizetype sets = answer.sets();
    // The file it would replace is read only where an answer may be short of it.
    if (response.lengthChecked && sets > 0)
        return QString(); // categories do shrink
    const qsizetype held =
        std::max(elementSetsIn(placement.path), elementSetsIn(placement.superseded));
    // An empty category stays empty, but a file of element sets is never emptied: an empty
    // answer is far likelier a fault of the site's than a category gone.
    if (sets == 0 && held > 0)
        return tr("the answer holds no element sets where the file it would replace "
                  "holds %1, so the file was kept")
            .arg(held);
    if (response.lengthChecked)
        return QString();
    if (!endsInLineEnd(response.body))
        return tr("the answer ends within a line, so it was most likely cut short");
    // Cut at a line end, a body passes for whole: only a loss no category suffers from one day
    // to the next gives it away.
    if (held > 0 && 2 * sets <= held)
        return tr("the answer holds %1 element sets where the file it would replace "
                  "holds %2, and its length was not announced, so it was most "
                  "likely cut short")
            .arg(sets)
            .arg(held);
    return QString();
}

DownloadRun::Stored DownloadRun::store(int row, const QString& name, const Placement& placement,
                                       const QString& address, const HttpResponse& response)
{
    Stored stored;
    stored.path = placement.path;
    // The file's new text goes beside it as it is made, and takes its place once it passes.
    std::optional<FileReplacement> file;
    if (response.ok)
        file.emplace(TargetFolder::onDisk(placement.path));
    const CategoryAnswer answer =
        response.ok ? CategoryAnswer::of(response.body, sixDigitNumbers_,
                                         [&file](QByteArrayView bytes) { file->write(bytes); })
                    : CategoryAnswer();
    // A web page in place of the data is a network's sign-in page (a hotel's, a train's): the
    // site itself was not reached.
    const bool signInPage = response.ok && !answer.refusal().isEmpty() && isWebPage(response.body);
    outcome_.reachedSite = outcome_.reachedSite || (response.status != 0 && !signInPage);
    stored.leftOut = answer.leftOutReport(name);
    if (const QString refusal = refusalOf(response, answer, placement); !refusal.isEmpty())
        stored.failure = tr("Download of %1 from %2 failed: %3").arg(name, address, refusal);
    else if (const QString error = file->commit(durabilityOf(placement)); !error.isEmpty())
        stored.failure = tr("Saving %1 failed: %2").arg(placement.path, error);
    if (!stored.failure.isEmpty()) {
        failedWith(stored.failure);
        return stored;
    }
    ++outcome_.saved;
    outcome_.savedFiles.insert(row, TargetFolder::onDisk(placement.path));
    if (!placement.superseded.isEmpty())
        superseded_ << placement.superseded;
    return stored;
}

void DownloadRun::start(const DownloadChoices& choices, DownloadStarter starter,
                        const QString& installFolder, const QString& heading)
{
    choices_ = choices;
    unattended_ = starter == DownloadStarter::Schedule;
    status_.show(focus());
    status_.setText(heading.isEmpty() ? QString() : heading + CrLf + CrLf);
    target_.emplace(installFolder, choices_.folder);
    if (target_->folderText() != choices_.folder)
        emit folderTextReplaced(target_->folderText());
    nextRow_ = CategoryCatalogue::FirstSiteRow;
    fetchNextRow();
}

void DownloadRun::fetchNextRow()
{
    for (; nextRow_ < CategoryCatalogue::RowCount; ++nextRow_) {
        if (!choices_.selected.value(nextRow_, false))
            continue;
        ++selected_;
        if (stopped_) {
            ++notTried_;
            continue;
        }
        const int row = nextRow_++;
        const QString address = addresses_.ofRow(row);
        status_.append(tr("Downloading ") + CrLf + address);
        status_.showEnd();
        transfer_ = http_.fetch(address, [this, row, address](const HttpResponse& response) {
            rowFetched(row, address, response);
        });
        followProgress(CategoryCatalogue::textFileName(row));
        return;
    }
    endPass();
}

void DownloadRun::followProgress(const QString& file)
{
    transfer_->onProgress([this, file](qint64 received, qint64 total) {
        const DownloadProgress progress{file, received, total};
        status_.showProgress(progress);
        emit progressed(progress);
    });
}

void DownloadRun::rowFetched(int row, const QString& address, const HttpResponse& response)
{
    status_.endProgress();
    const Placement placement =
        placementOf(target_->forSaving(), CategoryCatalogue::textFileName(row), choices_.extension);
    const QString name = QFileInfo(placement.path).fileName();
    const Stored stored = store(row, name, placement, address, response);
    if (stored.failure.isEmpty())
        status_.append(CrLf +
                       tr("File download to %1 complete. File size: %2")
                           .arg(stored.path, sizeOf(stored.path)) +
                       CrLf + stored.leftOut + CrLf);
    else
        status_.append(CrLf + stored.failure + CrLf + stored.leftOut + CrLf);
    if (asksToStop(response)) {
        stopped_ = true;
        status_.append(tr("The site answered HTTP %1 for %2 and asks clients to "
                          "stop after an error answer, so this run fetches "
                          "nothing more")
                           .arg(response.status)
                           .arg(name) +
                       CrLf + CrLf);
    } else if (response.noConnection) {
        stopped_ = true;
        status_.append(tr("No connection to the site could be opened, so this "
                          "run fetches nothing more") +
                       CrLf + CrLf);
    }
    fetchNextRow();
}

void DownloadRun::endPass()
{
    transfer_.reset();
    status_.append(finalLine(selected_, failed_, notTried_));
    status_.showEnd();
    removeSuperseded();
    cleanUpFolder(target_->current());

    if (stopped_ || !choices_.selected.value(CategoryCatalogue::CombinedRow, false)) {
        finish();
        return;
    }
    // Asked from the event loop, not from inside the last fetch's hand-over.
    QTimer::singleShot(0, this, &DownloadRun::askForCombined);
}

void DownloadRun::askForCombined()
{
    const QPointer<DownloadRun> alive(this);
    // An unattended run was agreed to when it was armed.
    bool agreed = unattended_;
    if (!agreed) {
        openQuestion_ = combinedQuestion(addresses_.combinedFolder());
        agreed = prompts_.askYesNo(QString(), openQuestion_);
    }
    // The program may have ended the run while the question was open.
    if (!alive)
        return;
    openQuestion_.clear();
    if (!agreed) {
        finish();
        return;
    }
    const QString address = addresses_.combined();
    // An unattended run keeps its report open: it is all the user will see of it.
    if (unattended_)
        status_.append(CrLf + CrLf + tr("Downloading ") + CrLf + address);
    else
        status_.close();
    transfer_ = http_.fetch(address, [this, address](const HttpResponse& response) {
        combinedFetched(address, response);
    });
    followProgress(CombinedName);
}

void DownloadRun::combinedFetched(const QString& address, const HttpResponse& response)
{
    status_.endProgress();
    const Stored stored = store(CategoryCatalogue::CombinedRow, CombinedName,
                                placementOf(target_->forSaving(), CombinedName, choices_.extension),
                                address, response);
    // The report is closed by now in a manual run: it opens again for the objects left out.
    if (!stored.leftOut.isEmpty()) {
        status_.show(focus());
        status_.append(CrLf + CrLf + stored.leftOut);
        status_.showEnd();
    }
    QString message = stored.failure;
    if (message.isEmpty()) {
        removeSuperseded();
        message = tr("Download of %1 completed from %2 filesize of %3")
                      .arg(CombinedName, address, sizeOf(stored.path));
    }
    const QPointer<DownloadRun> alive(this);
    tell(message);
    if (alive)
        finish();
}

DownloadStatus::Focus DownloadRun::focus() const
{
    return unattended_ ? DownloadStatus::Focus::Leave : DownloadStatus::Focus::Take;
}

void DownloadRun::failedWith(const QString& line)
{
    ++failed_;
    if (outcome_.firstFailure.isEmpty())
        outcome_.firstFailure = line;
}

void DownloadRun::tell(const QString& message)
{
    if (unattended_) {
        status_.append(CrLf + CrLf + message);
        status_.showEnd();
        return;
    }
    const QPointer<DownloadRun> alive(this);
    openQuestion_ = message;
    prompts_.inform(QString(), message);
    if (alive)
        openQuestion_.clear();
}

void DownloadRun::removeSuperseded()
{
    for (const QString& path : std::as_const(superseded_))
        QFile::remove(TargetFolder::onDisk(path));
    superseded_.clear();
}

void DownloadRun::finish()
{
    transfer_.reset();
    outcome_.failed = failed_;
    emit finished();
}

Durability DownloadRun::durabilityOf(const Placement& placement)
{
    // The copy it takes the place of goes at the end of the run: the new file must be on disk
    // by then, or a crash could leave neither. Flushing just that file spares the disk.
    const bool replacesACopy = !placement.superseded.isEmpty() &&
                               QFileInfo::exists(TargetFolder::onDisk(placement.superseded));
    return replacesACopy ? Durability::OnDisk : Durability::Cached;
}

void DownloadRun::cleanUpFolder(const QString& folder)
{
    QStringList names;
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row)
        names << CategoryCatalogue::textFileName(row) << CategoryCatalogue::elementFileName(row);
    removeLeftoverParts(TargetFolder::onDisk(folder), names);
    for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount; ++row) {
        for (const QString& name :
             {CategoryCatalogue::textFileName(row), CategoryCatalogue::elementFileName(row)}) {
            const QString path = TargetFolder::onDisk(folder + name);
            const QFileInfo file(path);
            if (file.isFile() && file.size() == 0)
                QFile::remove(path);
        }
    }
}
