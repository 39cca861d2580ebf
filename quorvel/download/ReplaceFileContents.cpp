/*
 * Replaces a file by writing a uniquely named part file beside it, then renaming that file over
 * the target with std::filesystem.
 */
#include "ReplaceFileContents.h"

#include <QFile>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

namespace {
std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}
} // namespace

QString replaceFileContents(const QString& path, const QByteArray& bytes)
{
    QFile part;
    // NewOnly refuses an existing name; a new random name is drawn only in that case, and any
    // other open failure ends the loop. A path "amateur.tle" gives, for example,
    // "amateur.tle.0a3f91c2.part".
    do {
        part.setFileName(path +
                         QStringLiteral(".%1.part")
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    } while (!part.open(QIODevice::WriteOnly | QIODevice::NewOnly) && part.exists());
    if (!part.isOpen())
        return part.errorString();

    // Flushing before close lets a write error show in error(), while the part file can still be
    // removed.
    const bool written = part.write(bytes) == bytes.size() && part.flush();
    part.close();
    if (!written || part.error() != QFileDevice::NoError) {
        const QString error = part.errorString();
        part.remove();
        return error;
    }
    std::error_code failure;
    // encodeName gives the local 8-bit form that Qt uses for file names on this system.
    std::filesystem::rename(nativePath(part.fileName()), nativePath(path), failure);
    if (failure) {
        part.remove();
        return QString::fromLocal8Bit(failure.message().c_str());
    }
    return QString();
}
