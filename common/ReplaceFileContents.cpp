#include "ReplaceFileContents.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
const QString PartSuffix = QStringLiteral(".part");
constexpr int PartTagDigits = 8;

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// "<name>.<8 hex digits>.part": the new file of name while it is written.
QString partPathFor(const QString& path)
{
    return path + QLatin1Char('.') +
           QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), PartTagDigits, 16,
                                    QLatin1Char('0')) +
           PartSuffix;
}

bool isPartOf(const QString& entry, const QStringList& fileNames)
{
    const qsizetype tagStart = entry.size() - PartSuffix.size() - PartTagDigits;
    if (tagStart < 2 || !entry.endsWith(PartSuffix) || entry.at(tagStart - 1) != QLatin1Char('.'))
        return false;
    for (qsizetype i = tagStart; i < tagStart + PartTagDigits; ++i) {
        const QChar c = entry.at(i);
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return fileNames.contains(entry.left(tagStart - 1));
}
} // namespace

QString replaceFileContents(const QString& path, const QByteArray& bytes)
{
    QFile part;
    do {
        part.setFileName(partPathFor(path));
    } while (!part.open(QIODevice::WriteOnly | QIODevice::NewOnly) && part.exists());
    if (!part.isOpen())
        return part.errorString();

    const bool written = part.write(bytes) == bytes.size() && part.flush();
    part.close();
    if (!written || part.error() != QFileDevice::NoError) {
        const QString error = part.errorString();
        part.remove();
        return error;
    }
    std::error_code failure;
    std::filesystem::rename(nativePath(part.fileName()), nativePath(path), failure);
    if (failure) {
        part.remove();
        return QString::fromLocal8Bit(failure.message().c_str());
    }
    return QString();
}

void flushToDisk(const QString& folder)
{
#ifdef Q_OS_UNIX
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return;
#ifdef Q_OS_LINUX
    // One flush of the whole file system: far cheaper than one per file.
    ::syncfs(descriptor);
#else
    ::sync();
#endif
    ::close(descriptor);
#else
    Q_UNUSED(folder);
#endif
}

void removeLeftoverParts(const QString& folder, const QStringList& fileNames)
{
    const QDir dir(folder);
    const QStringList parts =
        dir.entryList({QLatin1Char('*') + PartSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& entry : parts) {
        if (isPartOf(entry, fileNames))
            QFile::remove(dir.filePath(entry));
    }
}
