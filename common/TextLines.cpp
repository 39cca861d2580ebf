/*
 * Splits bytes into lines at CR LF, a lone CR or a lone LF, and decodes each line on its own as
 * ASCII, UTF-8 or, failing that, Latin-1. Lines are written back as UTF-8, each ended by CR LF.
 * readFile goes through readBytes and split, and decoding line by line lets one file mix lines of
 * both encodings.
 */
#include "TextLines.h"

#include <QFile>
#include <QStringDecoder>

QList<QByteArrayView> TextLines::splitBytes(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        // The views point into bytes and hold only while those bytes live; for "a\r\n\nb" this
        // gives "a", then "", then "b" after the loop.
        lines.append(QByteArrayView(data + start, i - start));
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A final terminator adds no empty line; text after the last terminator becomes the last line.
    if (start < size)
        lines.append(QByteArrayView(data + start, size - start));
    return lines;
}

QString TextLines::decodeLine(QByteArrayView line)
{
    bool ascii = true;
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    // Pure ASCII decodes the same in every one of these encodings, so it skips the decoder.
    if (ascii)
        return QString::fromLatin1(line);
    // A byte-order mark stays in the text: by default the decoder drops one that opens the
    // bytes, which would take it off the front of any line and make the line read back other
    // than it was written.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(line);
    // Invalid UTF-8 falls back to Latin-1, which accepts any byte.
    if (utf8.hasError())
        return QString::fromLatin1(line);
    return text;
}

QStringList TextLines::split(QByteArrayView bytes)
{
    const QList<QByteArrayView> raw = splitBytes(bytes);
    QStringList lines;
    lines.reserve(raw.size());
    for (const QByteArrayView line : raw)
        lines.append(decodeLine(line));
    return lines;
}

std::optional<QByteArray> TextLines::readBytes(const QString& path, QString* error)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // error() is checked instead of open's result, so a read that fails after opening is reported
    // too.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

std::optional<QStringList> TextLines::readFile(const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = readBytes(path, error);
    if (!bytes)
        return std::nullopt;
    return split(*bytes);
}

QByteArray TextLines::encodeLine(const QString& line)
{
    return line.toUtf8();
}

QByteArray TextLines::encode(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encodeLine(line);
        bytes += "\r\n";
    }
    return bytes;
}
