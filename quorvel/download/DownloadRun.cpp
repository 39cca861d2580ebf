#include "DownloadRun.h"

#include "CategoryAnswer.h"
#include "CategoryCatalogue.h"
#include "ElementData.h"
#include "ReplaceFileContents.h"
#include "SiteLedger.h"
#include "SiteNotice.h"
#include "SiteRules.h"
#include "TextLines.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>

namespace {
// A category file ends in a line end; a body cut short almost never does.
bool endsInLineEnd(const QByteArray& body)
{
    return body.isEmpty() || body.endsWith('\n') || body.endsWith('\r');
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

// How surely a saved file must be on disk before the run goes on: the copy it takes the place
// of goes at the end of the run, and a crash must not leave neither. Flushing just that file
// spares the disk.
Durability durabilityOf(const QString& superseded)
{
    return !superseded.isEmpty() && QFileInfo::exists(TargetFolder::onDisk(superseded))
               ? Durability::OnDisk
               : Durability::Cached;
}
} // namespace

DownloadRun::DownloadRun(HttpClient& http, SiteLedger& ledger, DownloadAddresses addresses,
                         TleWriter::SixDigitNumbers sixDigitNumbers, QObject* parent)
    : QObject(parent), http_(http), ledger_(ledger), addresses_(std::move(addresses)),
      sixDigitNumbers_(sixDigitNumbers)
{}

DownloadRun::~DownloadRun() = default;

void DownloadRun::start(const DownloadChoices& choices, DownloadStarter starter,
                        const QString& installFolder, bool ledgerWritable)
{
    choices_ = choices;
    unattended_ = starter != DownloadStarter::Person;
    ledgerWritable_ = ledgerWritable;
    target_.emplace(installFolder, choices_.folder);
    if (target_->folderText() != choices_.folder)
        emit folderTextReplaced(target_->folderText());
    // A folder that can take no file asks the site nothing: its answers would be lost, and
    // the site's two hours with them.
    outcome_.folderProblem = TargetFolder::problemOf(target_->forSaving(), false);
    // The categories in catalogue order, and the combined file last.
    for (int row = CategoryCatalogue::FirstSiteRow; row <= CategoryCatalogue::RowCount; ++row) {
        const int asked = row % CategoryCatalogue::RowCount;
        if (!choices_.selected.value(asked, false))
            continue;
        const QString address = asked == CategoryCatalogue::CombinedRow ? addresses_.combined()
                                                                        : addresses_.ofRow(asked);
        files_.append(Planned{asked, address, SiteKey::of(address)});
    }
    // A run made wholly of kept answers still ends after start() has returned, as every run
    // does.
    QTimer::singleShot(0, this, &DownloadRun::goOn);
}

DownloadRun::Placement DownloadRun::placementOf(int row)
{
    const QString writtenPath = target_->forSaving() + CategoryCatalogue::textFileName(row);
    Placement placement;
    placement.path = CategoryCatalogue::withExtension(writtenPath, suffixOf(choices_.extension));
    if (placement.path != writtenPath)
        placement.superseded = writtenPath;
    return placement;
}

FileOutcome DownloadRun::recordOf(const Planned& file, const Placement& placement) const
{
    FileOutcome record;
    record.row = file.row;
    record.path = placement.path;
    record.name = QFileInfo(placement.path).fileName();
    record.address = file.address;
    return record;
}

std::optional<DownloadQuestion> DownloadRun::questionBefore(const Planned& file,
                                                            const std::optional<SiteHold>& hold,
                                                            bool* refused) const
{
    *refused = false;
    if (hold) {
        const auto said = heldSiteAnswers_.constFind(file.key.site);
        if (said == heldSiteAnswers_.constEnd())
            return DownloadQuestion{DownloadQuestion::Kind::AskHeldSite, *hold, QString()};
        *refused = !*said;
    }
    if (!ledgerWritable_ && !*refused) {
        if (!withoutLedgerAnswer_)
            return DownloadQuestion{DownloadQuestion::Kind::AskWithoutLedger, SiteHold(),
                                    ledger_.folder()};
        *refused = !*withoutLedgerAnswer_;
    }
    return std::nullopt;
}

void DownloadRun::goOn()
{
    while (next_ < files_.size()) {
        const Planned file = files_.at(next_);
        if (file.row == CategoryCatalogue::CombinedRow && !passEnded_)
            endPass();
        const Placement placement = placementOf(file.row);
        FileOutcome record = recordOf(file, placement);
        if (outcome_.folderProblem) {
            if (outcome_.stop == DownloadOutcome::Stop::None)
                stop(DownloadOutcome::Stop::FolderUnusable);
            record.why = FileOutcome::Why::RunStopped;
            done(record);
            continue;
        }
        const SiteLedger::Group group = ledger_.group(file.key);
        const std::optional<SiteHold> hold = ledger_.hold(file.key.site);
        bool refused = false;
        const std::optional<DownloadQuestion> pending = questionBefore(file, hold, &refused);
        SiteRules::Situation situation;
        situation.group = group.state;
        situation.runStopped = outcome_.stop != DownloadOutcome::Stop::None;
        situation.siteHeld = hold.has_value();
        situation.ledgerUnwritable = !ledgerWritable_;
        situation.personThere = !unattended_;
        if (!pending)
            situation.personSaid = !refused;
        const SiteRules::Before before = SiteRules::before(situation);
        const bool wouldAsk =
            before == SiteRules::Before::Ask || before == SiteRules::Before::AskPersonFirst;
        // The combined file is large and from a site of its own: a person says first whether
        // to fetch it at all.
        if (wouldAsk && file.row == CategoryCatalogue::CombinedRow && !unattended_) {
            if (!combinedAnswer_) {
                question_ = DownloadQuestion{DownloadQuestion::Kind::FetchCombined, SiteHold(),
                                             addresses_.combinedFolder()};
                emit questionAsked(*question_);
                return;
            }
            if (!*combinedAnswer_) {
                record.why = FileOutcome::Why::Declined;
                done(record);
                continue;
            }
        }
        record.askedAt = group.askedAt;
        record.askAgainAt = group.askAgainAt;
        switch (before) {
        case SiteRules::Before::WriteKept:
            outcome_.reachedSite = true;
            writeFrom(record, placement, group.answer, true, FileOutcome::Result::WrittenFromKept);
            break;
        case SiteRules::Before::LeaveAsItIs:
            outcome_.reachedSite = true;
            record.result = FileOutcome::Result::LeftAsItIs;
            break;
        case SiteRules::Before::NotTried:
            if (outcome_.stop == DownloadOutcome::Stop::None) {
                outcome_.hold = hold;
                stop(hold ? DownloadOutcome::Stop::SiteHeld : DownloadOutcome::Stop::NoLedger);
            }
            record.why = FileOutcome::Why::RunStopped;
            break;
        case SiteRules::Before::AskPersonFirst:
            question_ = pending;
            emit questionAsked(*question_);
            return;
        case SiteRules::Before::Ask:
            fetch(file, placement);
            return;
        }
        done(record);
    }
    if (!passEnded_)
        endPass();
    finish();
}

void DownloadRun::answer(bool yes)
{
    if (!question_)
        return;
    switch (question_->kind) {
    case DownloadQuestion::Kind::AskHeldSite:
        heldSiteAnswers_.insert(files_.at(next_).key.site, yes);
        break;
    case DownloadQuestion::Kind::AskWithoutLedger:
        withoutLedgerAnswer_ = yes;
        break;
    case DownloadQuestion::Kind::FetchCombined:
        combinedAnswer_ = yes;
        break;
    }
    question_.reset();
    // On from the event loop, never from inside the hand-over of the answer.
    QTimer::singleShot(0, this, &DownloadRun::goOn);
}

void DownloadRun::fetch(const Planned& file, const Placement& placement)
{
    // Counted from now: a run that ends before the answer is kept must not lead to a repeat.
    if (!ledger_.asking(file.key, file.address)) {
        ledgerWritable_ = false;
        goOn();
        return;
    }
    const FileOutcome record = recordOf(file, placement);
    const int index = next_ + 1;
    const int count = int(files_.size());
    emit fileStarting(record, index, count);
    transfer_ =
        http_.fetch(file.address, [this](const HttpResponse& response) { fetched(response); });
    transfer_->onProgress([this, name = record.name, index, count](qint64 received, qint64 total) {
        emit progressed(DownloadProgress{name, received, total, index, count});
    });
}

void DownloadRun::fetched(const HttpResponse& response)
{
    const Planned file = files_.at(next_);
    const Placement placement = placementOf(file.row);
    FileOutcome record = recordOf(file, placement);
    const bool whole = response.ok && response.status == 200;
    if (whole) {
        writeFrom(record, placement, response.body, response.lengthChecked,
                  FileOutcome::Result::Fetched);
    } else {
        record.result = FileOutcome::Result::Failed;
        record.status = response.status;
        record.detail = response.error;
        record.movedTo = response.movedTo;
        const bool answered = response.status != 0 && response.status != 200;
        record.why = answered ? FileOutcome::Why::SiteAnswered : FileOutcome::Why::Transfer;
        if (const std::optional<SiteNotice> notice =
                SiteNotice::of(response.status, response.refusalText))
            record.siteText = notice->words;
    }
    const bool signInPage =
        record.why == FileOutcome::Why::NotElementData && isWebPage(response.body);
    if (signInPage)
        record.why = FileOutcome::Why::SignInPage;
    const bool usable = whole && (record.current() || record.why == FileOutcome::Why::NotSaved);
    const SiteRules::After after = SiteRules::after(response, signInPage, usable);
    outcome_.reachedSite = outcome_.reachedSite || (response.status != 0 && !signInPage);
    bool kept = true;
    switch (after.counted) {
    case SiteRules::Counted::Answer:
        kept = ledger_.answered(file.key, file.address, &response.body);
        ledger_.released(file.key.site);
        break;
    case SiteRules::Counted::AskedNothingKept:
        kept = ledger_.answered(file.key, file.address, nullptr);
        break;
    case SiteRules::Counted::SiteRefused: {
        ledger_.notAsked(file.key);
        SiteHold hold;
        hold.status = record.status;
        hold.words = record.detail;
        hold.siteText = record.siteText;
        hold.fileName = record.name;
        kept = ledger_.refused(file.key.site, hold);
        outcome_.hold = hold;
        break;
    }
    case SiteRules::Counted::NotAsked:
        ledger_.notAsked(file.key);
        break;
    }
    if (!kept)
        ledgerWritable_ = false;
    done(record);
    if (after.stopRun && outcome_.stop == DownloadOutcome::Stop::None)
        stop(after.counted == SiteRules::Counted::SiteRefused
                 ? DownloadOutcome::Stop::SiteAnswered
                 : DownloadOutcome::Stop::NoConnection);
    transfer_.reset();
    goOn();
}

void DownloadRun::writeFrom(FileOutcome& record, const Placement& placement,
                            const QByteArray& answer, bool lengthChecked,
                            FileOutcome::Result written)
{
    record.result = FileOutcome::Result::Failed;
    // The file's new text goes beside it as it is made, and takes its place once it passes.
    FileReplacement file(TargetFolder::onDisk(placement.path));
    const CategoryAnswer converted = CategoryAnswer::of(
        answer, sixDigitNumbers_, [&file](QByteArrayView bytes) { file.write(bytes); });
    record.leftOut = converted.leftOut();
    record.renamed = converted.renamed();
    record.sets = converted.sets();
    if (!converted.refusal().isEmpty()) {
        record.why = FileOutcome::Why::NotElementData;
        record.detail = converted.refusal();
        return;
    }
    record.why = refusalOf(record, placement, lengthChecked, endsInLineEnd(answer));
    if (record.why != FileOutcome::Why::None)
        return;
    if (record.sets == 0) {
        // An empty category keeps no file, under either extension.
        for (const QString& path : {placement.path, placement.superseded})
            if (!path.isEmpty())
                QFile::remove(TargetFolder::onDisk(path));
        record.emptyCategory = true;
        record.bytes = 0;
        record.result = written;
        return;
    }
    if (const QString error = file.commit(durabilityOf(placement.superseded)); !error.isEmpty()) {
        record.why = FileOutcome::Why::NotSaved;
        record.detail = error;
        return;
    }
    record.result = written;
    record.bytes = QFileInfo(TargetFolder::onDisk(placement.path)).size();
    if (!placement.superseded.isEmpty())
        superseded_ << placement.superseded;
}

FileOutcome::Why DownloadRun::refusalOf(FileOutcome& record, const Placement& placement,
                                        bool lengthChecked, bool endsInLineEnd)
{
    // The file it would replace is read only where an answer may be short of it.
    if (lengthChecked && record.sets > 0)
        return FileOutcome::Why::None; // categories do shrink
    record.heldSets = std::max(elementSetsIn(placement.path), elementSetsIn(placement.superseded));
    // An empty category stays empty, but a file of element sets is never emptied: an empty
    // answer is far likelier a fault of the site's than a category gone.
    if (record.sets == 0 && record.heldSets > 0)
        return FileOutcome::Why::WouldEmpty;
    if (lengthChecked)
        return FileOutcome::Why::None;
    if (!endsInLineEnd)
        return FileOutcome::Why::EndsWithinLine;
    // Cut at a line end, a body passes for whole: only a loss no category suffers from one day
    // to the next gives it away.
    if (record.heldSets > 0 && 2 * record.sets <= record.heldSets)
        return FileOutcome::Why::HalfTheSets;
    return FileOutcome::Why::None;
}

void DownloadRun::stop(DownloadOutcome::Stop reason)
{
    outcome_.stop = reason;
    if (reason == DownloadOutcome::Stop::NoLedger)
        outcome_.ledgerFolder = ledger_.folder();
    emit stopped(outcome_);
}

void DownloadRun::done(const FileOutcome& record)
{
    outcome_.files.append(record);
    ++next_;
    emit fileDone(record);
}

void DownloadRun::endPass()
{
    passEnded_ = true;
    transfer_.reset();
    removeSuperseded();
    cleanUpFolder(target_->current());
    emit passEnded(outcome_);
}

void DownloadRun::finish()
{
    transfer_.reset();
    removeSuperseded();
    // One wait for the disk, for every record of the run.
    ledger_.settle();
    emit finished();
}

void DownloadRun::removeSuperseded()
{
    for (const QString& path : std::as_const(superseded_))
        QFile::remove(TargetFolder::onDisk(path));
    superseded_.clear();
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
