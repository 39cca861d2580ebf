/*
 * Keeps one scratch folder per process in the temp folder, and writes or removes files below it by
 * relative name, making subfolders as needed.
 */
#include "FuzzFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

namespace {
const QTemporaryDir& folder()
{
    // The folder is made on the first call and removed by QTemporaryDir's destructor at normal
    // exit. The XXXXXX becomes a unique suffix, so fuzz processes running at once each get their
    // own folder.
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorvel-fuzz-XXXXXX"));
    if (!dir.isValid())
        std::abort();
    return dir;
}
} // namespace

QString FuzzFolder::path()
{
    return folder().path();
}

QString FuzzFolder::write(const QString& relativeName, QByteArrayView bytes)
{
    const QString filePath = folder().filePath(relativeName);
    QDir().mkpath(QFileInfo(filePath).path());
    QFile file(filePath);
    // A harness that cannot write its input would fuzz nothing: stop loudly.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
    return filePath;
}

void FuzzFolder::remove(const QString& relativeName)
{
    QFile::remove(folder().filePath(relativeName));
}

void FuzzFolder::writeRows(const QString& subfolder, QString (*fileName)(int), int rows,
                           const QList<QByteArrayView>& parts)
{
    for (int row = 0; row < rows; ++row) {
        const QString name = subfolder + QLatin1Char('/') + fileName(row);
        // A row without a part loses its file, so none left from an earlier input is read.
        if (row < parts.size())
            write(name, parts.at(row));
        else
            remove(name);
    }
}
