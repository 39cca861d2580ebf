#include "LookupEntry.h"

#include "TextLines.h"

#include <limits>

namespace {
// A decimal number with an optional sign, spaces around it allowed. Read by hand: every index
// line has two, and each page of notes goes through the whole index.
std::optional<qint32> readNumber(QByteArrayView field)
{
    field = field.trimmed();
    const bool negative = field.startsWith('-');
    if (negative || field.startsWith('+'))
        field = field.sliced(1);
    if (field.isEmpty())
        return std::nullopt;
    constexpr qint64 Most = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > Most)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

QByteArrayView nameIn(QByteArrayView field)
{
    if (!field.startsWith('"'))
        return field;
    const qsizetype lastQuote = field.lastIndexOf('"');
    // Without a closing quote the name runs to the field's end.
    return lastQuote > 0 ? field.sliced(1, lastQuote - 1) : field.sliced(1);
}

// What stands before the line's last two fields when both are numbers, which start and length
// then take; else the whole line.
QByteArrayView nameFieldOf(QByteArrayView line, qint32* start, qint32* length)
{
    const qsizetype lastComma = line.lastIndexOf(',');
    const qsizetype middleComma = lastComma > 0 ? line.lastIndexOf(',', lastComma - 1) : -1;
    if (middleComma < 0)
        return line;
    const std::optional<qint32> first =
        readNumber(line.sliced(middleComma + 1, lastComma - middleComma - 1));
    const std::optional<qint32> second = readNumber(line.sliced(lastComma + 1));
    if (!first || !second)
        return line;
    if (start)
        *start = *first;
    if (length)
        *length = *second;
    return line.first(middleComma);
}
} // namespace

std::optional<LookupEntry> LookupEntry::parse(QByteArrayView line)
{
    if (line.isEmpty())
        return std::nullopt;
    LookupEntry entry;
    const QByteArrayView field = nameFieldOf(line, &entry.start, &entry.length);
    entry.name = TextLines::decodeLine(nameIn(field));
    entry.nameField = field.toByteArray();
    return entry;
}

QByteArrayView LookupEntry::nameBytes(QByteArrayView line)
{
    return nameIn(nameFieldOf(line, nullptr, nullptr));
}

std::optional<LookupEntry> LookupEntry::forRecord(const QString& name, qint64 dataSize,
                                                  qint64 recordSize)
{
    return LookupEntry{name}.movedTo(dataSize, recordSize);
}

std::optional<LookupEntry> LookupEntry::movedTo(qint64 dataSize, qint64 recordSize) const
{
    if (dataSize + recordSize > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return LookupEntry{name, static_cast<qint32>(dataSize + 1), static_cast<qint32>(recordSize - 1),
                       nameField};
}

QByteArray LookupEntry::toLine() const
{
    const QByteArray numbers =
        ',' + QByteArray::number(start) + ',' + QByteArray::number(length) + "\r\n";
    // An empty field read back is the empty name, which quotes write the same.
    if (!nameField.isEmpty())
        return nameField + numbers;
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
