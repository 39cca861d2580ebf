/*
 * Keeps answers as small files in one folder. Each address has a ".answer" file of key=value lines
 * and a ".tle" copy of the file text, and each site has a ".error" file. File names come from a
 * hash, so every reader first checks the stored address or site against the one asked for. A kept
 * text counts only while its recorded size, or for text() its SHA-256, still matches.
 */
#include "AnswerMemory.h"

#include "ReplaceFileContents.h"
#include "TextLines.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {
// Far above any notice or entry; a larger file is no entry of ours.
constexpr qint64 MaxMetaBytes = 1024 * 1024;
const QString MetaSuffix = QStringLiteral(".answer");
const QString TextSuffix = QStringLiteral(".tle");
const QString ErrorSuffix = QStringLiteral(".error");

// A file name for an address, which may hold any character.
QString keyOf(const QString& text)
{
    // Takes the first 32 hex digits of the SHA-256 of the UTF-8 text, so the name holds only hex
    // digits whatever the address contains.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

QString timeText(const QDateTime& moment)
{
    return moment.toUTC().toString(Qt::ISODate);
}

QDateTime timeOf(const QString& text)
{
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    return moment.isValid() ? moment.toUTC() : QDateTime();
}

// A value on a line of its own; a field within one also without the tabs that separate them.
QString oneLine(QString text, bool field = false)
{
    // Each pair is written as one line, so a line break in a value would start a line of its own,
    // and within a field a tab would add a field. With field set, "a\tb\nc" becomes "a b c";
    // without it, the tab stays.
    for (QChar& c : text)
        if ((field && c == QLatin1Char('\t')) || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}

// The "key=value" lines of a small file of ours, in order; none when it cannot be read.
std::optional<QList<std::pair<QString, QString>>> readPairs(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxMetaBytes)
        return std::nullopt;
    const std::optional<QStringList> lines = TextLines::readFile(path);
    if (!lines)
        return std::nullopt;
    QList<std::pair<QString, QString>> pairs;
    for (const QString& line : *lines) {
        // Only the first '=' splits the line, so values may hold '='. Lines without one, or
        // starting with one, are skipped. Repeated keys stay in order: valueOf gives the first,
        // and every left-out line is read.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            pairs.append({line.left(equals), line.mid(equals + 1)});
    }
    return pairs;
}

QString valueOf(const QList<std::pair<QString, QString>>& pairs, const QString& key)
{
    for (const auto& [name, value] : pairs)
        if (name == key)
            return value;
    return QString();
}

bool writePairs(const QString& path, const QList<std::pair<QString, QString>>& pairs)
{
    QStringList lines;
    for (const auto& [name, value] : pairs)
        lines << name + QLatin1Char('=') + oneLine(value);
    // Whether the folder was made is not checked here; a failure shows in replaceFileContents,
    // whose empty result means success.
    QDir().mkpath(QFileInfo(path).path());
    return replaceFileContents(path, TextLines::encode(lines)).isEmpty();
}
} // namespace

AnswerMemory::AnswerMemory(QString folder) : folder_(std::move(folder)) {}

QString AnswerMemory::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QLatin1String("/quorvel/answers");
}

QString AnswerMemory::siteOf(const QString& address)
{
    const QUrl url(address);
    // Path, query, fragment and user info are removed, so every address with the same scheme, host
    // and port shares one error file.
    return url
        .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                  QUrl::RemoveUserInfo)
        .toString();
}

QString AnswerMemory::metaPath(const QString& address) const
{
    return folder_ + QLatin1Char('/') + keyOf(address) + MetaSuffix;
}

QString AnswerMemory::textPath(const QString& address) const
{
    return folder_ + QLatin1Char('/') + keyOf(address) + TextSuffix;
}

QString AnswerMemory::errorPath(const QString& address) const
{
    return folder_ + QLatin1Char('/') + keyOf(siteOf(address)) + ErrorSuffix;
}

std::optional<AnswerMemory::Entry> AnswerMemory::entry(const QString& address) const
{
    const auto pairs = readPairs(metaPath(address));
    // A key shared by two addresses is as good as none.
    if (!pairs || valueOf(*pairs, QStringLiteral("address")) != address)
        return std::nullopt;
    Entry entry;
    entry.answeredAt = timeOf(valueOf(*pairs, QStringLiteral("answered")));
    if (!entry.answeredAt.isValid())
        return std::nullopt;
    bool sized = false;
    const qint64 bytes = valueOf(*pairs, QStringLiteral("text-bytes")).toLongLong(&sized);
    const QFileInfo text(textPath(address));
    // Only the size is checked here; text() checks the hash when it reads the text, so hasText may
    // be true while text() still gives none.
    entry.hasText = sized && text.isFile() && text.size() == bytes;
    for (const auto& [name, value] : *pairs) {
        if (name != QLatin1String("left-out"))
            continue;
        const QStringList fields = value.split(QLatin1Char('\t'));
        // A left-out line with other than three tab-separated fields is dropped.
        if (fields.size() == 3)
            entry.leftOut << CategoryAnswer::LeftOut{fields[0], fields[1], fields[2]};
    }
    return entry;
}

std::optional<QByteArray> AnswerMemory::text(const QString& address) const
{
    const auto pairs = readPairs(metaPath(address));
    if (!pairs || valueOf(*pairs, QStringLiteral("address")) != address)
        return std::nullopt;
    std::optional<QByteArray> text = TextLines::readBytes(textPath(address));
    // toHex gives lowercase digits, the same form keepFile stores, so a text that differs in any
    // byte reads as none.
    if (!text || QCryptographicHash::hash(*text, QCryptographicHash::Sha256).toHex() !=
                     valueOf(*pairs, QStringLiteral("text-sha256")).toLatin1())
        return std::nullopt;
    return text;
}

bool AnswerMemory::writeMeta(const QString& address, const Entry& entry, qint64 textBytes,
                             const QByteArray& textHash)
{
    QList<std::pair<QString, QString>> pairs = {
        {QStringLiteral("address"), address},
        {QStringLiteral("answered"), timeText(entry.answeredAt)},
    };
    // A negative textBytes writes no size or hash, which entry() reads as hasText false.
    if (textBytes >= 0) {
        pairs.append({QStringLiteral("text-bytes"), QString::number(textBytes)});
        pairs.append({QStringLiteral("text-sha256"), QString::fromLatin1(textHash)});
    }
    for (const CategoryAnswer::LeftOut& object : entry.leftOut)
        pairs.append({QStringLiteral("left-out"), oneLine(object.number, true) + QLatin1Char('\t') +
                                                      oneLine(object.name, true) +
                                                      QLatin1Char('\t') +
                                                      oneLine(object.reason, true)});
    return writePairs(metaPath(address), pairs);
}

bool AnswerMemory::keepFile(const QString& address, const QString& path,
                            const QDateTime& answeredAt,
                            const QList<CategoryAnswer::LeftOut>& leftOut)
{
    QFile source(path);
    // Failing here leaves the existing entry and text untouched.
    if (!QDir().mkpath(folder_) || !source.open(QIODevice::ReadOnly))
        return false;
    // The entry goes first: a text without its entry is never read.
    QFile::remove(metaPath(address));
    FileReplacement copy(textPath(address));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray piece;
    qint64 bytes = 0;
    // The file is copied in 64 KiB pieces, hashing and counting in the same pass, so the recorded
    // size and hash describe exactly the bytes written.
    while (!(piece = source.read(64 * 1024)).isEmpty()) {
        copy.write(piece);
        hash.addData(piece);
        bytes += piece.size();
    }
    // A read error ends the loop just as the end of the file does, so it is checked here. After
    // either failure no entry is left, and the address is asked again.
    if (source.error() != QFile::NoError || !copy.commit(Durability::Cached).isEmpty())
        return false;
    return writeMeta(address, Entry{answeredAt, true, leftOut}, bytes, hash.result().toHex());
}

bool AnswerMemory::keepTime(const QString& address, const QDateTime& answeredAt)
{
    // Entry does not carry the size and hash, so they are read from the pairs. With no valid
    // entry, a time-only entry is written. For example, an entry with a 1200-byte text keeps
    // text-bytes 1200 and its hash under the new time.
    const auto pairs = readPairs(metaPath(address));
    std::optional<Entry> kept = entry(address);
    if (!kept || !pairs)
        return writeMeta(address, Entry{answeredAt, false, {}}, -1, QByteArray());
    kept->answeredAt = answeredAt;
    return writeMeta(address, *kept,
                     kept->hasText ? valueOf(*pairs, QStringLiteral("text-bytes")).toLongLong()
                                   : -1,
                     valueOf(*pairs, QStringLiteral("text-sha256")).toLatin1());
}

std::optional<AnswerMemory::ErrorAnswer> AnswerMemory::error(const QString& address) const
{
    const auto pairs = readPairs(errorPath(address));
    // Error files are keyed by site, so the stored site is checked, not the address.
    if (!pairs || valueOf(*pairs, QStringLiteral("site")) != siteOf(address))
        return std::nullopt;
    ErrorAnswer error;
    error.answeredAt = timeOf(valueOf(*pairs, QStringLiteral("answered")));
    // A status that does not parse reads as 0; only an invalid time makes the record none.
    error.status = valueOf(*pairs, QStringLiteral("status")).toInt();
    error.words = valueOf(*pairs, QStringLiteral("words"));
    error.fileName = valueOf(*pairs, QStringLiteral("file"));
    if (!error.answeredAt.isValid())
        return std::nullopt;
    return error;
}

bool AnswerMemory::keepError(const QString& address, const ErrorAnswer& error)
{
    return writePairs(errorPath(address),
                      {
                          {QStringLiteral("site"), siteOf(address)},
                          {QStringLiteral("answered"), timeText(error.answeredAt)},
                          {QStringLiteral("status"), QString::number(error.status)},
                          {QStringLiteral("words"), error.words},
                          {QStringLiteral("file"), error.fileName},
                      });
}

void AnswerMemory::forgetError(const QString& address)
{
    // The result of remove is ignored, so forgetting an error that was never kept does nothing.
    QFile::remove(errorPath(address));
}
