#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// One line of lookup.dat: the name between double quotes, a comma, start, a comma, length, CR
// LF. start is the 1-based position of the record's first byte in datafile.dat and length the
// record's size minus one; both are signed 32-bit.
struct LookupEntry
{
    QString name;
    qint32 start = 0;
    qint32 length = 0;

    // The entry of one index line, or nothing for an empty line. A comma inside the quotes
    // belongs to the name. A line whose numbers are missing or unreadable keeps its name and
    // gets start 0, which points at no record.
    static std::optional<LookupEntry> parse(QByteArrayView line);

    // The entry of a record of recordSize bytes written after dataSize bytes of data: start
    // dataSize + 1, length recordSize - 1. Nothing when the record's last byte would lie past
    // the signed 32-bit range.
    static std::optional<LookupEntry> forRecord(const QString& name, qint64 dataSize,
                                                qint64 recordSize);

    // The index line, ending in CR LF; the name is written as UTF-8, exactly as given. A name
    // holding a double quote, which only an index written by another tool or damaged gives, is
    // written without quotes: parse reads it back as it was.
    QByteArray toLine() const;

    // The line has no escape, so a new name holding a double quote, a CR or an LF cannot be
    // stored. Every name that parse gives can be written back.
    static bool canHoldName(const QString& name);
};
