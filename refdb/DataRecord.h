#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A record of datafile.dat: its text lines, each ending in CR LF. An index entry points at
// positions start through start + length (1-based), which is length + 1 bytes.
class DataRecord
{
public:
    // The text without leading and trailing carriage returns, line feeds and spaces.
    static QString TrimRecordText(const QString& text);

    // The bytes stored for a text: the trimmed text as UTF-8 and a closing CR LF.
    static QByteArray encode(const QString& text);

    // How many bytes of the record exist in data of dataSize bytes: none for a start below 1
    // or past the end or a negative length, and never more than the data holds.
    static qint64 existingSize(qint64 dataSize, qint64 start, qint64 length);
    // Those bytes.
    static QByteArrayView slice(QByteArrayView data, qint64 start, qint64 length);

    // Each line of the record followed by the separator, the last one included.
    static QString toText(QByteArrayView record, const QString& separator);
};
