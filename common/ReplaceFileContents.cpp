/*
 * Writes a file's new contents to a sibling named "<name>.<8 hex digits>.part" and renames it over
 * the file on commit. The part is removed on any failure, or when the replacement is dropped
 * uncommitted. The constructor opens the part and write appends to it, keeping the first failure.
 * commit then flushes, closes and renames; for OnDisk it also syncs the data before the rename and
 * the folder after it. removeLeftoverParts recognises the same sibling names to clear parts that a
 * killed run left behind.
 */
#include "ReplaceFileContents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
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
    // The random 32-bit value is padded with zeros to 8 lowercase hex digits, so "list.txt" may
    // become "list.txt.00001a2b.part".
    return path + QLatin1Char('.') +
           QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), PartTagDigits, 16,
                                    QLatin1Char('0')) +
           PartSuffix;
}

// Waits until the data of the open file is on disk. Returns an empty text on success, else why
// it failed.
QString flushData(const QFile& file)
{
#ifdef Q_OS_UNIX
    // fdatasync waits for the file's data without insisting on all of its metadata; on other
    // systems nothing is waited for and success is reported.
    if (::fdatasync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
#else
    Q_UNUSED(file);
#endif
    return QString();
}

// Waits until the entries of folder are on disk.
void flushFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    // A folder that cannot be opened is simply left unsynced: the rename before this call stands
    // either way and no error is reported.
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
#else
    Q_UNUSED(folder);
#endif
}

bool isPartOf(const QString& entry, const QStringList& fileNames)
{
    // tagStart is where the 8 hex digits must begin, leaving at least one name character and a dot
    // before them; for "a.txt.0000abcd.part" (19 characters) tagStart is 19 - 5 - 8 = 6, the dot
    // sits at 5 and the name is "a.txt".
    const qsizetype tagStart = entry.size() - PartSuffix.size() - PartTagDigits;
    if (tagStart < 2 || !entry.endsWith(PartSuffix) || entry.at(tagStart - 1) != QLatin1Char('.'))
        return false;
    for (qsizetype i = tagStart; i < tagStart + PartTagDigits; ++i) {
        const QChar c = entry.at(i);
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    // Only parts of the named files go, so a ".part" file for any other name in the folder stays.
    return fileNames.contains(entry.left(tagStart - 1));
}
} // namespace

FileReplacement::FileReplacement(QString path) : path_(std::move(path))
{
    // A new random name is drawn only while opening fails because that name already exists;
    // NewOnly refuses an existing file, so the part never overwrites one, and any other failure
    // ends the loop with error_ set.
    do {
        part_.setFileName(partPathFor(path_));
    } while (!part_.open(QIODevice::WriteOnly | QIODevice::NewOnly) && part_.exists());
    if (!part_.isOpen())
        error_ = part_.errorString();
}

FileReplacement::~FileReplacement()
{
    // Only an uncommitted part is still open here; commit closes it, so a committed file is never
    // removed by the destructor.
    if (part_.isOpen()) {
        part_.close();
        part_.remove();
    }
}

void FileReplacement::write(QByteArrayView bytes)
{
    // Once a write has failed, later writes are skipped so error_ keeps the first reason.
    if (error_.isEmpty() && part_.write(bytes.data(), bytes.size()) != bytes.size())
        error_ = part_.errorString();
}

QString FileReplacement::commit(Durability durability)
{
    if (!error_.isEmpty())
        return error_;
    QString error;
    // Qt's own buffer is flushed first, so fdatasync covers every byte written.
    if (!part_.flush())
        error = part_.errorString();
    else if (durability == Durability::OnDisk)
        error = flushData(part_);
    part_.close();
    // Closing may still fail while writing out buffered bytes; that failure shows in error() after
    // close.
    if (error.isEmpty() && part_.error() != QFileDevice::NoError)
        error = part_.errorString();
    if (!error.isEmpty()) {
        part_.remove();
        return error;
    }
    std::error_code failure;
    // std::filesystem::rename replaces any existing file at path, so readers find either the old
    // file or the complete new one.
    std::filesystem::rename(nativePath(part_.fileName()), nativePath(path_), failure);
    if (failure) {
        part_.remove();
        return QString::fromLocal8Bit(failure.message().c_str());
    }
    // The folder is synced after the rename so that the new entry, not only the data, survives a
    // crash.
    if (durability == Durability::OnDisk)
        flushFolder(QFileInfo(path_).absolutePath());
    return QString();
}

QString replaceFileContents(const QString& path, const QByteArray& bytes, Durability durability)
{
    FileReplacement replacement(path);
    replacement.write(bytes);
    return replacement.commit(durability);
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
