#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

// How sure a replaced file is to survive a crash of the system.
enum class Durability
{
    // Left to the system to write back: waiting for the disk would cost more than the whole
    // download of a small file.
    Cached,
    // The new file's data is on disk before it takes path's place, and its folder entry
    // after: needed before another copy of the file is deleted.
    OnDisk,
};

// A file's new contents, written piece by piece to a new file beside it that takes its place only
// when committed: a crash, a kill or a full disk leaves the old file or the new one there, never
// a part. Dropped uncommitted, it changes nothing. The new file gets the permissions any newly
// created file gets.
class FileReplacement
{
public:
    explicit FileReplacement(QString path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Appends bytes to the new contents; a failure is kept for commit to tell.
    void write(QByteArrayView bytes);
    // Moves the new contents over the file. Returns an empty text on success, else why it
    // failed; on failure nothing has changed.
    QString commit(Durability durability);

private:
    QString path_;
    QFile part_;
    QString error_;
};

// Writes bytes to a new file beside path and moves it over path only once it is complete, so
// a crash, a kill or a full disk leaves the old file or the new one there, never a part. The
// new file gets the permissions any newly created file gets. Returns an empty text on success,
// else why it failed; on failure nothing has changed.
QString replaceFileContents(const QString& path, const QByteArray& bytes,
                            Durability durability = Durability::Cached);

// Removes the new files that replaceFileContents, killed part-way, left in folder for any of
// fileNames.
void removeLeftoverParts(const QString& folder, const QStringList& fileNames);
