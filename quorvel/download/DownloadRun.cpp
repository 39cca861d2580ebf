#include "DownloadRun.h"

#include "CategoryAnswer.h"
#include "CategoryCatalogue.h"
#include "DownloadStatus.h"
#include "ElementData.h"
#include "PromptService.h"
#include "ReplaceFileContents.h"
#include "SiteNotice.h"
#include "SiteTiming.h"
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

DownloadRun::DownloadRun(HttpClient& http, PromptService& prompts, SiteTiming& timing,
                         DownloadAddresses addresses, TleWriter::SixDigitNumbers sixDigitNumbers,
                         DownloadStatus& status, QObject* parent)
    : QObject(parent), http_(http), prompts_(prompts), timing_(timing),
      addresses_(std::move(addresses)), sixDigitNumbers_(sixDigitNumbers), status_(status)
{}

DownloadRun::~DownloadRun() = default;

QString DownloadRun::finalLine(int selected, int failed, int notTried)
{
    if (failed == 0 && notTried == 0)
        return tr("All selected downloads completed");
    // Held back by an error answer of the site's before any file was asked for.
    if (failed == 0)
        return notTried < selected
                   ? tr("%1 of %2 selected downloads were not tried; the rest completed")
                         .arg(notTried)
                         .arg(selected)
                   : tr("None of the selected downloads was tried; the run completed");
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

QString DownloadRun::askAgainQuestion(const AnswerMemory::ErrorAnswer& error)
{
    return tr("The site answered %1 for %2 at %3. Asking it again soon after an error answer can "
              "get this computer's address blocked by the site, and then no download works at "
              "all; quorvel asks it again on its own from %4.\n\nAsk the site again now anyway?")
        .arg(error.words, error.fileName, SiteTiming::clockText(error.answeredAt),
             SiteTiming::clockText(SiteTiming::askAgainAt(error.answeredAt)));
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
                                       const QString& address, const HttpResponse& response,
                                       const AnswerMemory::Entry* kept)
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
    stored.leftOut =
        kept ? CategoryAnswer::leftOutReport(kept->leftOut, name) : answer.leftOutReport(name);
    stored.leftOut += answer.renamedReport(name);
    if (const QString refusal = refusalOf(response, answer, placement); !refusal.isEmpty())
        stored.failure = kept ? tr("Writing %1 from the site's answer of %2 failed: %3")
                                    .arg(name, SiteTiming::clockText(kept->answeredAt), refusal)
                              : tr("Download of %1 from %2 failed: %3").arg(name, address, refusal);
    else if (const QString error = file->commit(durabilityOf(placement)); !error.isEmpty())
        stored.failure = tr("Saving %1 failed: %2").arg(placement.path, error);
    if (!stored.failure.isEmpty()) {
        failedWith(stored.failure);
        return stored;
    }
    ++outcome_.saved;
    outcome_.savedFiles.insert(row, TargetFolder::onDisk(placement.path));
    if (!kept) {
        // Not keeping it only means the site is asked next time.
        timing_.memory().keepFile(address, TargetFolder::onDisk(placement.path), timing_.now(),
                                  answer.leftOut());
        timing_.memory().forgetError(address);
    }
    if (!placement.superseded.isEmpty())
        superseded_ << placement.superseded;
    return stored;
}

void DownloadRun::start(const DownloadChoices& choices, DownloadStarter starter,
                        const QString& installFolder, const QString& heading)
{
    choices_ = choices;
    unattended_ = starter != DownloadStarter::Person;
    status_.show(focus());
    status_.setText(heading.isEmpty() ? QString() : heading + CrLf + CrLf);
    target_.emplace(installFolder, choices_.folder);
    if (target_->folderText() != choices_.folder)
        emit folderTextReplaced(target_->folderText());
    nextRow_ = CategoryCatalogue::FirstSiteRow;
    const std::optional<AnswerMemory::ErrorAnswer> error =
        timing_.errorHolding(addresses_.ofSelection(choices_.selected));
    // The rows go on from the event loop: a run written wholly from kept answers still ends
    // after start() has returned, as every run does.
    if (!error) {
        QTimer::singleShot(0, this, &DownloadRun::fetchNextRow);
        return;
    }
    // No one to ask: the scheduler waits out the two hours, and a run started anyway asks
    // nothing.
    if (unattended_) {
        holdBack(*error);
        QTimer::singleShot(0, this, &DownloadRun::fetchNextRow);
        return;
    }
    // Asked from the event loop, as every question of a run.
    QTimer::singleShot(0, this, [this, error = *error] { askToAskAgain(error); });
}

void DownloadRun::askToAskAgain(const AnswerMemory::ErrorAnswer& error)
{
    const QPointer<DownloadRun> alive(this);
    openQuestion_ = askAgainQuestion(error);
    const bool agreed = prompts_.askYesNoDefaultNo(QString(), openQuestion_);
    if (!alive)
        return;
    openQuestion_.clear();
    if (!agreed)
        holdBack(error);
    fetchNextRow();
}

void DownloadRun::holdBack(const AnswerMemory::ErrorAnswer& error)
{
    stopped_ = true;
    outcome_.siteError = true;
    status_.append(tr("The site answered %1 for %2 at %3, so this run asks it nothing: asking "
                      "again soon after an error answer can get this computer's address "
                      "blocked. quorvel asks it again on its own from %4.")
                       .arg(error.words, error.fileName, SiteTiming::clockText(error.answeredAt),
                            SiteTiming::clockText(SiteTiming::askAgainAt(error.answeredAt))) +
                   CrLf + CrLf);
    status_.showEnd();
}

std::optional<AnswerMemory::Entry> DownloadRun::keptInstead(const QString& address) const
{
    std::optional<AnswerMemory::Entry> entry = timing_.freshAnswer(address);
    // A text that cannot be read whole is no answer: the site is asked.
    if (entry && entry->hasText && !timing_.memory().text(address))
        return std::nullopt;
    return entry;
}

DownloadRun::Stored DownloadRun::writeKept(int row, const QString& name, const Placement& placement,
                                           const QString& address, const AnswerMemory::Entry& entry,
                                           const QDateTime& askAgainAt)
{
    const QString askAgain = SiteTiming::clockText(askAgainAt);
    outcome_.reachedSite = true;
    std::optional<QByteArray> text;
    if (entry.hasText)
        text = timing_.memory().text(address);
    // Only the time is known, of a download by another program on this address: the file
    // stays as it is.
    if (!text) {
        Stored left;
        left.path = placement.path;
        left.done = tr("%1 was left as it is: the site has had nothing new since a download at %2 "
                       "(the site updates its data every 2 hours and is asked again from %3)")
                        .arg(placement.path, SiteTiming::clockText(entry.answeredAt), askAgain);
        return left;
    }
    HttpResponse kept;
    kept.ok = true;
    kept.status = 200;
    kept.lengthChecked = true;
    kept.body = std::move(*text);
    Stored stored = store(row, name, placement, address, kept, &entry);
    if (stored.failure.isEmpty())
        stored.done = tr("%1 written from the site's answer of %2 (the site updates its data every "
                         "2 hours and is asked again from %3). File size: %4")
                          .arg(stored.path, SiteTiming::clockText(entry.answeredAt), askAgain,
                               sizeOf(stored.path));
    return stored;
}

QString DownloadRun::Stored::lines() const
{
    return (failure.isEmpty() ? done : failure) + CrLf + leftOut + CrLf;
}

void DownloadRun::siteRefused(int row, const QString& name, const Placement& placement,
                              const QString& address, const HttpResponse& response)
{
    stopped_ = true;
    const std::optional<SiteNotice> notice = SiteNotice::of(response.status, response.refusalText);
    if (!notice) {
        const AnswerMemory::ErrorAnswer error{timing_.now().toUTC(), response.status,
                                              response.error, name};
        timing_.memory().keepError(address, error);
        outcome_.siteError = true;
        QString advice;
        if (response.status == 404)
            advice =
                row == CategoryCatalogue::CombinedRow
                    ? tr(" The site does not know this address: correct CombinedAddress in "
                         "%1, or deselect %2.")
                          .arg(addresses_.settingsFile(), CategoryCatalogue::textFileName(row))
                    : tr(" The site does not know the category %1: deselect %2, or correct "
                         "CategoryAddress in %3.")
                          .arg(CategoryCatalogue::categoryName(row),
                               CategoryCatalogue::textFileName(row), addresses_.settingsFile());
        status_.append(
            tr("The site answered HTTP %1 for %2 and asks clients to stop after an error answer, "
               "so this run fetches nothing more; quorvel asks it nothing on its own until %3.")
                .arg(response.status)
                .arg(name, SiteTiming::clockText(SiteTiming::askAgainAt(error.answeredAt))) +
            advice + CrLf + CrLf);
        return;
    }
    // Not a failure of the user's files: the site has nothing newer than what another program
    // on this address fetched at that time.
    const std::optional<AnswerMemory::Entry> entry = timing_.memory().entry(address);
    const QDateTime askAgainAt = SiteTiming::askAgainAt(notice->lastDownload);
    QString lines = tr("The site answered HTTP 403 for %1: \"%2\"").arg(name, notice->words) + CrLf;
    if (entry && entry->hasText)
        lines += writeKept(row, name, placement, address, *entry, askAgainAt).lines();
    else
        lines += tr("%1 was left as it is.").arg(placement.path) + CrLf + CrLf;
    // Its text stays: it is still the freshest there is.
    timing_.memory().keepTime(address, notice->lastDownload);
    lines += tr("The site asks clients to stop after such an answer, so this run asks it nothing "
                "more; it is asked for %1 again from %2.")
                 .arg(name, SiteTiming::clockText(askAgainAt)) +
             CrLf + CrLf;
    status_.append(lines);
}

void DownloadRun::fetchNextRow()
{
    for (; nextRow_ < CategoryCatalogue::RowCount; ++nextRow_) {
        if (!choices_.selected.value(nextRow_, false))
            continue;
        ++selected_;
        const int row = nextRow_;
        const QString address = addresses_.ofRow(row);
        if (const std::optional<AnswerMemory::Entry> kept = keptInstead(address)) {
            const Placement placement = placementOf(
                target_->forSaving(), CategoryCatalogue::textFileName(row), choices_.extension);
            status_.append(writeKept(row, QFileInfo(placement.path).fileName(), placement, address,
                                     *kept, SiteTiming::askAgainAt(kept->answeredAt))
                               .lines());
            status_.showEnd();
            continue;
        }
        if (stopped_) {
            ++notTried_;
            continue;
        }
        ++nextRow_;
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
    // The site's notice that it has nothing new is no failure, and says so itself.
    if (SiteNotice::of(response.status, response.refusalText)) {
        status_.append(CrLf);
        siteRefused(row, name, placement, address, response);
        fetchNextRow();
        return;
    }
    const Stored stored = store(row, name, placement, address, response);
    if (stored.failure.isEmpty())
        status_.append(CrLf +
                       tr("File download to %1 complete. File size: %2")
                           .arg(stored.path, sizeOf(stored.path)) +
                       CrLf + stored.leftOut + CrLf);
    else
        status_.append(CrLf + stored.failure + CrLf + stored.leftOut + CrLf);
    if (asksToStop(response)) {
        siteRefused(row, name, placement, address, response);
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

    if (!choices_.selected.value(CategoryCatalogue::CombinedRow, false)) {
        finish();
        return;
    }
    // Asked or told from the event loop, not from inside the last fetch's hand-over.
    if (const std::optional<AnswerMemory::Entry> kept = keptInstead(addresses_.combined())) {
        QTimer::singleShot(0, this, [this, kept = *kept] { writeKeptCombined(kept); });
        return;
    }
    if (stopped_) {
        finish();
        return;
    }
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

void DownloadRun::writeKeptCombined(const AnswerMemory::Entry& entry)
{
    const Placement placement = placementOf(target_->forSaving(), CombinedName, choices_.extension);
    const Stored stored =
        writeKept(CategoryCatalogue::CombinedRow, CombinedName, placement, addresses_.combined(),
                  entry, SiteTiming::askAgainAt(entry.answeredAt));
    combinedStored(stored);
}

void DownloadRun::combinedFetched(const QString& address, const HttpResponse& response)
{
    status_.endProgress();
    const Placement placement = placementOf(target_->forSaving(), CombinedName, choices_.extension);
    if (asksToStop(response)) {
        // The report is closed by now in a manual run: the site's answer goes into it again.
        status_.show(focus());
        status_.append(CrLf + CrLf);
        siteRefused(CategoryCatalogue::CombinedRow, CombinedName, placement, address, response);
        status_.showEnd();
    }
    if (SiteNotice::of(response.status, response.refusalText)) {
        removeSuperseded();
        const QPointer<DownloadRun> alive(this);
        tell(tr("The site has nothing new for %1: the status window says more.").arg(CombinedName));
        if (alive)
            finish();
        return;
    }
    Stored stored =
        store(CategoryCatalogue::CombinedRow, CombinedName, placement, address, response);
    if (stored.failure.isEmpty())
        stored.done = tr("Download of %1 completed from %2 filesize of %3")
                          .arg(CombinedName, address, sizeOf(stored.path));
    combinedStored(stored);
}

void DownloadRun::combinedStored(const Stored& stored)
{
    // The report is closed by now in a manual run: it opens again for the objects left out.
    if (!stored.leftOut.isEmpty()) {
        status_.show(focus());
        status_.append(CrLf + CrLf + stored.leftOut);
        status_.showEnd();
    }
    QString message = stored.failure;
    if (message.isEmpty()) {
        removeSuperseded();
        message = stored.done;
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
    // Whoever started the run goes by the files that did not become current, tried or not.
    outcome_.failed = failed_ + notTried_;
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
