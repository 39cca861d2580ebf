/*
 * Names the database files in one folder and makes every change to them. An append writes the
 * record to the data file before its index line and shrinks both back on failure. A rebuild writes
 * the new pair, syncs the folder, then creates an empty commit file; completeRebuild moves each
 * new file over its old one and removes the commit file. recover finishes a committed rebuild or
 * deletes uncommitted rebuild files. passed reports each step reached to an optional hook.
 */
#include "DatabaseFolder.h"

#include "DataRecord.h"
#include "LookupEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
const char IndexName[] = "lookup.dat";
const char DataName[] = "datafile.dat";
const char NewIndexName[] = "lookup2.dat";
const char NewDataName[] = "datafile2.dat";
const char CommitName[] = "rebuild-commit.dat";
const char LockName[] = "lookup.lock";

// Writes the whole file and forces it to disk; the file appears only once it is complete.
WriteResult writeDurably(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes a temporary file and commit renames it to path, so a failed write leaves
    // nothing at path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return WriteResult::fileFailure(path, file.errorString());
    return WriteResult::success();
}

WriteResult removeIfPresent(const QString& path)
{
    QFile file(path);
    // A file that is already gone counts as success, so recovery can be repeated after another
    // interruption.
    if (file.exists() && !file.remove())
        return WriteResult::fileFailure(path, file.errorString());
    return WriteResult::success();
}
} // namespace

DatabaseFolder::DatabaseFolder(const QString& folder) : folder_(folder) {}

QString DatabaseFolder::path(const char* name) const
{
    return QDir(folder_).filePath(QLatin1String(name));
}

QString DatabaseFolder::indexPath() const
{
    return path(IndexName);
}

QString DatabaseFolder::dataPath() const
{
    return path(DataName);
}

QString DatabaseFolder::lockPath() const
{
    return path(LockName);
}

WriteResult DatabaseFolder::recover() const
{
    // With a commit file present, the new pair is the database even if one of them was already
    // moved; moveIntoPlace skips a file that is already in place.
    if (QFile::exists(path(CommitName)))
        return completeRebuild();
    // Rebuild files without a commit file were never decided on.
    WriteResult removed = removeIfPresent(path(NewIndexName));
    // The data file is removed only after the index removal succeeded; the first failure is
    // returned.
    if (removed.ok())
        removed = removeIfPresent(path(NewDataName));
    return removed;
}

bool DatabaseFolder::createMissingFiles() const
{
    for (const QString& file : {indexPath(), dataPath()}) {
        // One that exists but cannot be opened is for the read to report.
        QFile created(file);
        // Append creates an empty file without truncating anything; the handle closes when the
        // loop iteration ends.
        if (!created.exists() && !created.open(QIODevice::Append))
            return false;
    }
    return true;
}

std::optional<QByteArray> DatabaseFolder::readWhole(const QString& path)
{
    QFile file(path);
    // A missing file reads as an empty database rather than a failure.
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll alone does not tell a short read from a whole file; the error state does.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> DatabaseFolder::readRecord(qint64 start, qint64 length) const
{
    QFile file(dataPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = DataRecord::existingSize(file.size(), start, length);
    // A start outside the file or a negative length is an empty record, not a read failure.
    if (size == 0)
        return QByteArray();
    if (!file.seek(start - 1))
        return std::nullopt;
    QByteArray bytes = file.read(size);
    // A short read counts as failure rather than a partial record.
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}

WriteResult DatabaseFolder::appendRecord(const QString& name, const QByteArray& record) const
{
    QFile data(dataPath());
    if (!data.open(QIODevice::ReadWrite))
        return WriteResult::fileFailure(data.fileName(), data.errorString());
    const qint64 dataSize = data.size();
    const std::optional<LookupEntry> entry = LookupEntry::forRecord(name, dataSize, record.size());
    // forRecord refuses when the record's end would pass the qint32 range; nothing has been
    // written yet.
    if (!entry)
        return WriteResult::tooLarge();
    QFile index(indexPath());
    if (!index.open(QIODevice::ReadWrite))
        return WriteResult::fileFailure(index.fileName(), index.errorString());
    const qint64 indexSize = index.size();

    QByteArray line;
    // Starting at '\n' means an empty index gets no leading line break.
    char last = '\n';
    if (indexSize > 0 && !(index.seek(indexSize - 1) && index.getChar(&last)))
        return WriteResult::fileFailure(index.fileName(), index.errorString());
    // An index whose last line lacks its end (a hand edit) would swallow the new entry.
    if (last != '\n' && last != '\r')
        line = "\r\n";
    line += entry->toLine();

    // The data first: an interruption before the index line leaves only unreferenced bytes.
    if (!data.seek(dataSize) || data.write(record) != record.size() || !data.flush()) {
        const WriteResult failed = WriteResult::fileFailure(data.fileName(), data.errorString());
        // Truncating to the former size drops any part of the record that reached the file.
        data.resize(dataSize);
        return failed;
    }
    if (!index.seek(indexSize) || index.write(line) != line.size() || !index.flush()) {
        const WriteResult failed = WriteResult::fileFailure(index.fileName(), index.errorString());
        index.resize(indexSize);
        // The record is already written here, so both files go back to their former sizes.
        data.resize(dataSize);
        return failed;
    }
    return WriteResult::success();
}

WriteResult DatabaseFolder::replaceFiles(const QByteArray& index, const QByteArray& data) const
{
    const QString newData = path(NewDataName);
    const QString newIndex = path(NewIndexName);
    // Order is data, then index, then commit; a failure before the commit removes the new files,
    // leaving the old pair untouched.
    WriteResult written = writeDurably(newData, data);
    if (!written.ok())
        return written;
    passed(RebuildStep::NewDataWritten);
    written = writeDurably(newIndex, index);
    if (!written.ok()) {
        QFile::remove(newData);
        return written;
    }
    passed(RebuildStep::NewIndexWritten);
    // Makes the names of both new files durable before the commit file can exist to point at them.
    syncFolder();
    written = writeDurably(path(CommitName), QByteArray());
    if (!written.ok()) {
        QFile::remove(newData);
        QFile::remove(newIndex);
        return written;
    }
    // The commit file's name must be on disk before any old file is removed.
    syncFolder();
    passed(RebuildStep::Committed);
    // From here a failure keeps the commit file, and the next recover finishes the moves.
    return completeRebuild();
}

WriteResult DatabaseFolder::completeRebuild() const
{
    // The index is moved before the data, and the data move is tried only if the index move
    // succeeded.
    WriteResult moved = moveIntoPlace(path(NewIndexName), indexPath(), RebuildStep::OldIndexRemoved,
                                      RebuildStep::NewIndexInPlace);
    if (moved.ok())
        moved = moveIntoPlace(path(NewDataName), dataPath(), RebuildStep::OldDataRemoved,
                              RebuildStep::NewDataInPlace);
    if (!moved.ok()) {
        return WriteResult::failure(
            moved.message() + QCoreApplication::translate(
                                  "DatabaseFolder", "\nThe change is kept and will be finished "
                                                    "the next time the database is used."));
    }
    // The renames reach disk before the commit file disappears, so a crash cannot leave old names
    // without the commit file.
    syncFolder();
    const WriteResult cleared = removeIfPresent(path(CommitName));
    if (!cleared.ok())
        return cleared;
    syncFolder();
    passed(RebuildStep::CommitCleared);
    return WriteResult::success();
}

WriteResult DatabaseFolder::moveIntoPlace(const QString& newPath, const QString& oldPath,
                                          RebuildStep oldRemoved, RebuildStep newInPlace) const
{
    // Without the new file it was moved already, before an interruption.
    if (!QFile::exists(newPath))
        return WriteResult::success();
    // QFile::rename does not overwrite an existing target, so the old file is removed first.
    const WriteResult removed = removeIfPresent(oldPath);
    if (!removed.ok())
        return removed;
    passed(oldRemoved);
    QFile moved(newPath);
    if (!moved.rename(oldPath))
        return WriteResult::fileFailure(newPath, moved.errorString());
    passed(newInPlace);
    return WriteResult::success();
}

// Makes the names created, renamed and removed in the folder durable, not only the contents.
void DatabaseFolder::syncFolder() const
{
#ifdef Q_OS_UNIX
    // When the folder cannot be opened the sync is skipped; on other systems the method does
    // nothing.
    const int folder = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
#endif
}

void DatabaseFolder::passed(RebuildStep step) const
{
    // Without a hook the steps pass unobserved.
    if (stepHook_)
        stepHook_(step);
}
