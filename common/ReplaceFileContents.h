#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes bytes to a new file beside path and moves it over path only once it is complete, so
// a crash, a kill or a full disk leaves the old file or the new one there, never a part. The
// new file gets the permissions any newly created file gets. Unlike QSaveFile it does not wait
// for the disk to flush each file, which would cost more than the whole download of a small
// file: call flushToDisk once the files of a batch are written. Returns an empty text on
// success, else why it failed; on failure nothing has changed.
QString replaceFileContents(const QString& path, const QByteArray& bytes);

// Waits until every file written in folder, and the folder itself, is on disk.
void flushToDisk(const QString& folder);

// Removes the new files that replaceFileContents, killed part-way, left in folder for any of
// fileNames.
void removeLeftoverParts(const QString& folder, const QStringList& fileNames);
