#pragma once

#include "WriteResult.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The file steps of a rebuild, in order, for a hook that stops a rebuild between two of them.
// Before Committed an interrupted rebuild is discarded; from Committed on it is completed.
enum class RebuildStep
{
    NewDataWritten = 1,
    NewIndexWritten,
    Committed,
    OldIndexRemoved,
    NewIndexInPlace,
    OldDataRemoved,
    NewDataInPlace,
    CommitCleared,
};

// The database files in the program folder and the steps that change them. A rebuild writes
// lookup2.dat and datafile2.dat completely to disk, then creates the commit file: from that
// moment the new pair is the database, and whoever finds the commit file puts the pair in place.
// Rebuild files without a commit file are what is left of an interrupted rebuild and are removed.
class DatabaseFolder
{
public:
    explicit DatabaseFolder(const QString& folder);

    QString indexPath() const;
    QString dataPath() const;
    QString lockPath() const;

    // Completes or discards a rebuild that was interrupted. Run holding the lock before any
    // other step.
    WriteResult recover() const;

    // Creates an empty index and data file where one is missing.
    bool createMissingFiles() const;
    // A file's bytes: empty when it does not exist, nothing when it cannot be read.
    static std::optional<QByteArray> readWhole(const QString& path);
    // The record bytes that exist in datafile.dat; nothing when it cannot be read.
    std::optional<QByteArray> readRecord(qint64 start, qint64 length) const;

    // Appends the record bytes to datafile.dat and an entry for them to lookup.dat. On failure
    // both files keep their former sizes.
    WriteResult appendRecord(const QString& name, const QByteArray& record) const;

    // Replaces both files with the given bytes so that a crash at any moment leaves the old
    // pair or the new pair.
    WriteResult replaceFiles(const QByteArray& index, const QByteArray& data) const;

    void setStepHook(std::function<void(RebuildStep)> hook) { stepHook_ = std::move(hook); }

private:
    QString path(const char* name) const;
    WriteResult completeRebuild() const;
    WriteResult moveIntoPlace(const QString& newPath, const QString& oldPath,
                              RebuildStep oldRemoved, RebuildStep newInPlace) const;
    void syncFolder() const;
    void passed(RebuildStep step) const;

    QString folder_;
    std::function<void(RebuildStep)> stepHook_;
};
