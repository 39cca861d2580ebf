#pragma once

#include "DatabaseFolder.h"
#include "DatabaseLock.h"
#include "IndexFingerprint.h"
#include "IndexListing.h"
#include "WriteResult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

// The satellite reference database in a program folder: lookup.dat, the index of names, and
// datafile.dat, their records. quorvel reads it; the editor Ostrel reads and changes it. Nothing
// is kept between calls: every call sees the files as they are on disk, changes made by the
// other program included. Every call holds the database lock, so two programs never interleave
// and a reader never sees a change half made; only in a folder read-only to the user, where the
// lock cannot be taken, do reads go ahead without it.
//
// Reading calls return a record's lines, each followed by the caller's separator ("<br>" for a
// page, CR LF for a text box), and empty text when there is nothing or the files cannot be read.
class ReferenceDatabase
{
public:
    // Each call waits up to lockWait for another program's call to end.
    explicit ReferenceDatabase(const QString& folder,
                               std::chrono::milliseconds lockWait = DatabaseLock::DefaultWait);

    // The record at 1-based position start of datafile.dat with stored length length (its size
    // minus one), as far as the file holds it.
    QString ReadDataRecord(qint32 start, qint32 length, const QString& separator) const;
    // The record of the first index entry whose name is exactly name. Creates empty database
    // files where they are missing, so a fresh folder simply has no notes.
    QString LookupSatelliteInfo(const QString& name, const QString& separator) const;
    // The same for the editor, which tells the user when the files cannot be read: nothing
    // then, and whyNot, when given, says why.
    std::optional<QString> readSatelliteInfo(const QString& name, const QString& separator,
                                             QString* whyNot = nullptr) const;
    // The answers of LookupSatelliteInfo for each name, from one read of both files.
    QStringList lookupSatelliteInfoBatch(const QStringList& names, const QString& separator) const;
    // The names of the index entries in file order with the fingerprint of the index; nothing
    // when the index cannot be read, which is not the same as an empty index. whyNot, when
    // given, then says why.
    std::optional<IndexListing> readIndexNames(QString* whyNot = nullptr) const;
    // Whether an entry's name equals name, both without surrounding spaces, ignoring case. An
    // index that cannot be read counts as one without entries.
    bool NameIsTaken(const QString& name) const;

    // Creates an empty index and data file where one is missing.
    WriteResult createMissingFiles();
    // Appends the trimmed text as a record, and an entry for it under name exactly as given.
    WriteResult AppendRecord(const QString& name, const QString& text);
    // Both rebuilds take the names of a listing, in any order (the editor sorts them), and that
    // listing's fingerprint as listedFrom. When the index is no longer the one listed, another
    // program has changed it since (appended a record that the list lacks): they change nothing
    // and fail, and the caller reads the list again.
    //
    // A name that the index holds is written back as it stands, even one that a new entry could
    // not have (from another tool's or a damaged index); any other must suit a new entry. A
    // record that gets no new text is carried over byte for byte.
    //
    // Rewrites the database with exactly the entries of names, in that order, each with the
    // record of its first entry in the present index, the selected ones with newText.
    WriteResult UpdateSelectedRecords(const QStringList& names, const QList<bool>& selected,
                                      const QString& newText, const IndexFingerprint& listedFrom);
    // Rewrites the database with exactly the entries of names that are not selected, in that
    // order, each with the record of its first entry in the present index.
    WriteResult DeleteSelectedRecords(const QStringList& names, const QList<bool>& selected,
                                      const IndexFingerprint& listedFrom);

    // Called after each file step of a rebuild or of its completion: lets a test stop there.
    void setRebuildStepHook(std::function<void(RebuildStep)> hook);

private:
    struct RebuiltEntry
    {
        QString name;
        std::optional<QString> newText;
    };
    WriteResult rebuild(const QList<RebuiltEntry>& entries, const IndexFingerprint& listedFrom);

    DatabaseFolder folder_;
    std::chrono::milliseconds lockWait_;
};
