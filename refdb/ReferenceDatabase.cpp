/*
 * Implements each database call as a short sequence under a DatabaseLock made afresh for that
 * call: take the lock, check through whyNotReadable or readyToUse that the files may be used, then
 * read or change them through the DatabaseFolder. Reads scan lookup.dat line by line with
 * LookupEntry and fetch a record by its start and length. The editor's variants return nothing on
 * failure and put the reason in an optional whyNot string. Both selection changes turn the
 * editor's list into RebuiltEntry values for rebuild, which refuses to write once the index
 * fingerprint differs from the listed one, then writes both files anew in one replaceFiles call.
 */
#include "ReferenceDatabase.h"

#include "DataRecord.h"
#include "DatabaseLock.h"
#include "DatabaseSnapshot.h"
#include "LookupEntry.h"
#include "SpaceTrim.h"
#include "TextLines.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// A selection list shorter than names counts the missing positions as not selected: three names
// with {true} select only the first.
bool isSelected(const QList<bool>& selected, qsizetype i)
{
    return i < selected.size() && selected.at(i);
}

// The lock is held and an interrupted rebuild settled: the files are ready to change.
WriteResult readyToUse(const DatabaseLock& lock, const DatabaseFolder& folder)
{
    // Recovery is tried only with a good lock outcome; any other outcome is handed back unchanged,
    // so nothing on disk is touched without the lock.
    if (!lock.outcome().ok())
        return lock.outcome();
    return folder.recover();
}

QString unfinished(const DatabaseFolder& folder)
{
    return QCoreApplication::translate("ReferenceDatabase",
                                       "An interrupted rebuild of %1 cannot be completed.")
        .arg(QDir::toNativeSeparators(folder.indexPath()));
}

// Empty when the files can be read: the lock is held and an interrupted rebuild settled, or the
// folder is read-only to the user, who can then neither take the lock nor settle anything.
QString whyNotReadable(const DatabaseLock& lock, const DatabaseFolder& folder)
{
    // Without the held lock no recovery is tried and the lock's own reason decides; an empty
    // reason lets reading go ahead unlocked.
    if (lock.state() != DatabaseLock::State::Held)
        return lock.whyNotRead();
    return folder.recover().ok() ? QString() : unfinished(folder);
}

// Missing files are created where the lock is held; elsewhere they read as empty.
bool createdWhereMissing(const DatabaseLock& lock, const DatabaseFolder& folder)
{
    // The || short-circuits, so createMissingFiles runs only under the held lock.
    return lock.state() != DatabaseLock::State::Held || folder.createMissingFiles();
}

void tell(QString* whyNot, const QString& reason)
{
    // whyNot is optional: a caller passing null gets only the nullopt.
    if (whyNot)
        *whyNot = reason;
}

QString unreadable(const QString& path)
{
    return QCoreApplication::translate("ReferenceDatabase", "%1 cannot be read.")
        .arg(QDir::toNativeSeparators(path));
}

QString notCreated(const DatabaseFolder& folder)
{
    return QCoreApplication::translate("ReferenceDatabase", "%1 or %2 cannot be created.")
        .arg(QDir::toNativeSeparators(folder.indexPath()),
             QDir::toNativeSeparators(folder.dataPath()));
}
} // namespace

ReferenceDatabase::ReferenceDatabase(const QString& folder, std::chrono::milliseconds lockWait)
    : folder_(folder), lockWait_(lockWait)
{}

QString ReferenceDatabase::ReadDataRecord(qint32 start, qint32 length,
                                          const QString& separator) const
{
    // The lock lives until return, so no writer changes the files during this read. An unreadable
    // folder and an unreadable record both give empty text, which callers cannot tell apart.
    const DatabaseLock lock(folder_.lockPath(), lockWait_);
    if (!whyNotReadable(lock, folder_).isEmpty())
        return QString();
    const std::optional<QByteArray> record = folder_.readRecord(start, length);
    return record ? DataRecord::toText(*record, separator) : QString();
}

QString ReferenceDatabase::LookupSatelliteInfo(const QString& name, const QString& separator) const
{
    // Folds the editor's failure into empty text, the same answer as a name the index lacks.
    return readSatelliteInfo(name, separator).value_or(QString());
}

std::optional<QString> ReferenceDatabase::readSatelliteInfo(const QString& name,
                                                            const QString& separator,
                                                            QString* whyNot) const
{
    const DatabaseLock lock(folder_.lockPath(), lockWait_);
    const QString unreadableFolder = whyNotReadable(lock, folder_);
    if (!unreadableFolder.isEmpty()) {
        tell(whyNot, unreadableFolder);
        return std::nullopt;
    }
    // Runs after the readability check, so files are only created under the held lock.
    if (!createdWhereMissing(lock, folder_)) {
        tell(whyNot, notCreated(folder_));
        return std::nullopt;
    }
    const std::optional<QByteArray> index = DatabaseFolder::readWhole(folder_.indexPath());
    if (!index) {
        tell(whyNot, unreadable(folder_.indexPath()));
        return std::nullopt;
    }
    // The first entry whose name matches exactly, case and spaces included, wins; later duplicates
    // are never read.
    for (const QByteArrayView line : TextLines::splitBytes(*index)) {
        const std::optional<LookupEntry> entry = LookupEntry::parse(line);
        // An empty line gives no entry and is skipped.
        if (!entry || entry->name != name)
            continue;
        const std::optional<QByteArray> record = folder_.readRecord(entry->start, entry->length);
        if (!record) {
            tell(whyNot, unreadable(folder_.dataPath()));
            return std::nullopt;
        }
        return DataRecord::toText(*record, separator);
    }
    // No matching entry is empty text, not a failure: nullopt stays reserved for files that cannot
    // be read.
    return QString();
}

QStringList ReferenceDatabase::lookupSatelliteInfoBatch(const QStringList& names,
                                                        const QString& separator) const
{
    QStringList texts;
    texts.reserve(names.size());
    const DatabaseLock lock(folder_.lockPath(), lockWait_);
    std::optional<DatabaseSnapshot> snapshot;
    // Any failure leaves the snapshot empty and every name then gets empty text, so the result
    // still has one text per name, in the order of names.
    if (whyNotReadable(lock, folder_).isEmpty() && createdWhereMissing(lock, folder_))
        snapshot = DatabaseSnapshot::read(folder_, names);
    for (const QString& name : names)
        texts.append(snapshot ? snapshot->recordText(name, separator) : QString());
    return texts;
}

std::optional<IndexListing> ReferenceDatabase::readIndexNames(QString* whyNot) const
{
    const DatabaseLock lock(folder_.lockPath(), lockWait_);
    const QString unreadableFolder = whyNotReadable(lock, folder_);
    if (!unreadableFolder.isEmpty()) {
        tell(whyNot, unreadableFolder);
        return std::nullopt;
    }
    const std::optional<QByteArray> index = DatabaseFolder::readWhole(folder_.indexPath());
    if (!index) {
        tell(whyNot, unreadable(folder_.indexPath()));
        return std::nullopt;
    }
    // The fingerprint comes from the same bytes as the names, so a later rebuild can tell whether
    // the index changed since this listing.
    IndexListing listing{QStringList(), IndexFingerprint::of(*index)};
    for (const QByteArrayView line : TextLines::splitBytes(*index)) {
        if (const std::optional<LookupEntry> entry = LookupEntry::parse(line))
            listing.names.append(entry->name);
    }
    return listing;
}

bool ReferenceDatabase::NameIsTaken(const QString& name) const
{
    // An unreadable index counts as having no names, so the answer is false.
    const std::optional<IndexListing> listing = readIndexNames();
    if (!listing)
        return false;
    // " ISS " and "iss" both become "iss" and match.
    const QString wanted = trimSpaces(name).toLower();
    for (const QString& present : listing->names) {
        if (trimSpaces(present).toLower() == wanted)
            return true;
    }
    return false;
}

WriteResult ReferenceDatabase::createMissingFiles()
{
    const DatabaseLock lock(folder_.lockPath(), lockWait_);
    const WriteResult usable = readyToUse(lock, folder_);
    if (!usable.ok())
        return usable;
    return folder_.createMissingFiles() ? WriteResult::success()
                                        : WriteResult::failure(notCreated(folder_));
}

WriteResult ReferenceDatabase::AppendRecord(const QString& name, const QString& text)
{
    // The name is checked before the lock is taken, so a refused name never waits for another
    // program.
    if (!LookupEntry::canHoldName(name))
        return WriteResult::nameRefused();
    const DatabaseLock lock(folder_.lockPath(), lockWait_);
    const WriteResult usable = readyToUse(lock, folder_);
    if (!usable.ok())
        return usable;
    return folder_.appendRecord(name, DataRecord::encode(text));
}

WriteResult ReferenceDatabase::UpdateSelectedRecords(const QStringList& names,
                                                     const QList<bool>& selected,
                                                     const QString& newText,
                                                     const IndexFingerprint& listedFrom)
{
    QList<RebuiltEntry> entries;
    entries.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Every name is kept; unselected ones get no new text, so rebuild carries their record
        // bytes over.
        entries.append({names.at(i),
                        isSelected(selected, i) ? std::optional<QString>(newText) : std::nullopt});
    }
    return rebuild(entries, listedFrom);
}

WriteResult ReferenceDatabase::DeleteSelectedRecords(const QStringList& names,
                                                     const QList<bool>& selected,
                                                     const IndexFingerprint& listedFrom)
{
    QList<RebuiltEntry> entries;
    entries.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Deleting is leaving out: only unselected names are passed on, and rebuild writes only
        // the records of the entries it is given.
        if (!isSelected(selected, i))
            entries.append({names.at(i), std::nullopt});
    }
    return rebuild(entries, listedFrom);
}

void ReferenceDatabase::setRebuildStepHook(std::function<void(RebuildStep)> hook)
{
    // The folder holds the hook and calls it at each file step.
    folder_.setStepHook(std::move(hook));
}

// An entry that the index holds keeps its name field and, unless given a new text, its record
// bytes as they stand: what another writer left is carried through, never reinterpreted.
WriteResult ReferenceDatabase::rebuild(const QList<RebuiltEntry>& entries,
                                       const IndexFingerprint& listedFrom)
{
    const DatabaseLock lock(folder_.lockPath(), lockWait_);
    const WriteResult usable = readyToUse(lock, folder_);
    if (!usable.ok())
        return usable;
    // The index is read under the same lock as the write that follows, so it cannot change between
    // the fingerprint check and replaceFiles.
    const std::optional<DatabaseSnapshot> present = DatabaseSnapshot::read(folder_);
    if (!present)
        return WriteResult::fileFailure(
            folder_.indexPath(),
            QCoreApplication::translate("ReferenceDatabase", "cannot be read"));
    // Any difference, such as a record appended after the list was read, fails before a byte is
    // written.
    if (present->indexFingerprint() != listedFrom)
        return WriteResult::changedByAnotherProgram();
    // An entry of another tool's or a damaged index goes back as it stands, whatever its name
    // holds; only a name that the index does not hold yet must be one it can.
    for (const RebuiltEntry& entry : entries) {
        // A name already in the index passes even when canHoldName rejects it; only names new to
        // the index must be storable.
        if (!LookupEntry::canHoldName(entry.name) && !present->hasEntry(entry.name))
            return WriteResult::nameRefused();
    }

    QByteArray index;
    QByteArray data;
    // The present data size is only a capacity hint; the rebuilt data can be smaller or larger.
    data.reserve(present->dataSize());
    for (const RebuiltEntry& entry : entries) {
        // Each entry looks up the first index entry of its name, so a name given twice is written
        // twice with that entry's name field and record.
        const LookupEntry* kept = present->firstEntry(entry.name);
        QByteArray record;
        if (entry.newText)
            record = DataRecord::encode(*entry.newText);
        else if (kept)
            record = present->recordBytes(*kept).toByteArray();
        // An entry that points at no bytes gets an empty record, as an added empty text does.
        if (record.isEmpty())
            record = DataRecord::encode(QString());
        // Positions come from the data written so far, so records lie back to back: a first record
        // of 10 bytes gets start 1 and length 9, and the next starts at 11.
        const std::optional<LookupEntry> written =
            kept ? kept->movedTo(data.size(), record.size())
                 : LookupEntry::forRecord(entry.name, data.size(), record.size());
        // When a position leaves the 32-bit range the rebuild stops here, before replaceFiles, so
        // neither file changes.
        if (!written)
            return WriteResult::tooLarge();
        index += written->toLine();
        data += record;
    }
    // Both files are replaced together; a rebuild interrupted here is settled through readyToUse
    // at the start of the next changing call.
    return folder_.replaceFiles(index, data);
}
