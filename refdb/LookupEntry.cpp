#include "LookupEntry.h"

#include "TextLines.h"

#include <limits>

namespace {
std::optional<qint32> readNumber(QByteArrayView field)
{
    bool ok = false;
    const qlonglong value = field.trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}
} // namespace

std::optional<LookupEntry> LookupEntry::parse(QByteArrayView line)
{
    if (line.isEmpty())
        return std::nullopt;
    LookupEntry entry;
    QByteArrayView numbers;
    if (line.front() == '"') {
        const qsizetype close = line.indexOf('"', 1);
        if (close < 0) {
            entry.name = TextLines::decodeLine(line.sliced(1));
            return entry;
        }
        entry.name = TextLines::decodeLine(line.sliced(1, close - 1));
        const QByteArrayView rest = line.sliced(close + 1);
        if (!rest.startsWith(','))
            return entry;
        numbers = rest.sliced(1);
    } else {
        const qsizetype comma = line.indexOf(',');
        entry.name = TextLines::decodeLine(comma < 0 ? line : line.first(comma));
        if (comma < 0)
            return entry;
        numbers = line.sliced(comma + 1);
    }
    const qsizetype comma = numbers.indexOf(',');
    if (comma < 0)
        return entry;
    const std::optional<qint32> start = readNumber(numbers.first(comma));
    const std::optional<qint32> length = readNumber(numbers.sliced(comma + 1));
    if (start && length) {
        entry.start = *start;
        entry.length = *length;
    }
    return entry;
}

std::optional<LookupEntry> LookupEntry::forRecord(const QString& name, qint64 dataSize,
                                                  qint64 recordSize)
{
    if (dataSize + recordSize > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return LookupEntry{name, static_cast<qint32>(dataSize + 1),
                       static_cast<qint32>(recordSize - 1)};
}

QByteArray LookupEntry::toLine() const
{
    const QByteArray numbers =
        ',' + QByteArray::number(start) + ',' + QByteArray::number(length) + "\r\n";
    // Such a name was read from an unquoted line, so it neither begins with a quote nor holds a
    // comma, and reads back the same from one.
    if (name.contains(QLatin1Char('"')))
        return TextLines::encodeLine(name) + numbers;
    return '"' + TextLines::encodeLine(name) + '"' + numbers;
}

bool LookupEntry::canHoldName(const QString& name)
{
    for (const QChar c : name) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    }
    return true;
}
