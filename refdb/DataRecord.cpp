/*
 * Converts between record text and stored bytes and maps index positions onto the data file.
 * encode trims the text and adds CR LF, slice clips a 1-based start and length to the data, and
 * toText splits record bytes back into separated lines.
 */
#include "DataRecord.h"

#include "TextLines.h"

#include <algorithm>

namespace {
bool isTrimmedAway(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(' ');
}
} // namespace

QString DataRecord::TrimRecordText(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedAway(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmedAway(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QByteArray DataRecord::encode(const QString& text)
{
    return TextLines::encodeLine(TrimRecordText(text)) + "\r\n";
}

qint64 DataRecord::existingSize(qint64 dataSize, qint64 start, qint64 length)
{
    if (start < 1 || length < 0 || start > dataSize)
        return 0;
    // Example: dataSize 10, start 8, length 5 gives min(6, 10 - 7) = 3 bytes, at offsets 7 to 9.
    return std::min(length + 1, dataSize - (start - 1));
}

QByteArrayView DataRecord::slice(QByteArrayView data, qint64 start, qint64 length)
{
    const qint64 size = existingSize(data.size(), start, length);
    return size > 0 ? data.sliced(start - 1, size) : QByteArrayView();
}

QString DataRecord::toText(QByteArrayView record, const QString& separator)
{
    QString text;
    // Room for the bytes plus eight separators; more lines only make the string grow.
    text.reserve(record.size() + 8 * separator.size());
    for (const QByteArrayView line : TextLines::splitBytes(record)) {
        text += TextLines::decodeLine(line);
        text += separator;
    }
    return text;
}
