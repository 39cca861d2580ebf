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
    // The name as the line holds it, quotes and all, so that a rebuild writes it back byte for
    // byte; empty for an entry made from a name, which is written between quotes.
    QByteArray nameField = {};

    // The entry of one index line, or nothing for an empty line. start and length are the
    // line's last two comma-separated fields. The name is what stands before them: of a field
    // that opens with a quote, everything between that quote and the field's last quote, since
    // a writer without escapes leaves quotes inside the name; of any other field, all of it. A
    // line whose last two fields are not numbers is all name field, and gets start 0, which
    // points at no record.
    static std::optional<LookupEntry> parse(QByteArrayView line);
    // The bytes of the name that parse finds in the line, before they are made text: to pick
    // lines out of a large index without making text of every name.
    static QByteArrayView nameBytes(QByteArrayView line);

    // The entry of a record of recordSize bytes written after dataSize bytes of data: start
    // dataSize + 1, length recordSize - 1. Nothing when the record's last byte would lie past
    // the signed 32-bit range.
    static std::optional<LookupEntry> forRecord(const QString& name, qint64 dataSize,
                                                qint64 recordSize);
    // The same entry, name field unchanged, for a record moved to that place.
    std::optional<LookupEntry> movedTo(qint64 dataSize, qint64 recordSize) const;

    // The index line, ending in CR LF: the name field as read, else the name as UTF-8 between
    // quotes. parse reads either back as this entry.
    QByteArray toLine() const;

    // The line has no escape, so a new name holding a double quote, a CR or an LF cannot be
    // stored. Every name that parse gives can be written back.
    static bool canHoldName(const QString& name);
};
