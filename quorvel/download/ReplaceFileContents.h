#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to a new file beside path and moves it over path only once it is complete, so
// a crash, a kill or a full disk leaves the old file or the new one there, never a part. The
// new file gets the permissions any newly created file gets. Unlike QSaveFile it does not wait
// for the disk to flush each file, which would cost more than the whole download of a small
// file. Returns an empty text on success, else why it failed; on failure nothing has changed.
QString replaceFileContents(const QString& path, const QByteArray& bytes);
