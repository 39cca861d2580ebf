#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// The scratch folder where a fuzz target puts its input for readers that take files: made once
// per process and removed when it ends normally. A crashing run leaves it in the temp folder.
class FuzzFolder
{
public:
    // The folder, without a trailing separator.
    static QString path();
    // Writes the bytes to a file below the folder, making its subfolders; returns its path.
    static QString write(const QString& relativeName, QByteArrayView bytes);
    // Removes a file below the folder if it is there.
    static void remove(const QString& relativeName);
    // Writes part k as the file of catalogue row k in the subfolder, named by fileName, for
    // each of the first `rows` rows; removes the files of the rows without a part.
    static void writeRows(const QString& subfolder, QString (*fileName)(int), int rows,
                          const QList<QByteArrayView>& parts);
};
