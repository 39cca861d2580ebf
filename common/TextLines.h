#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// How every program reads and writes its text files. A line ends at CR LF, at a lone CR or at
// a lone LF (files made with ordinary Linux tools end lines in LF alone), and the last line may
// lack a terminator. A line that is not valid UTF-8 is read as Latin-1, so files written by
// older tools in a single-byte code page still read. Text is read exactly as written, a
// byte-order mark included, so every line read writes back the same. Writers end every line in
// CR LF.
class TextLines
{
public:
    static QList<QByteArrayView> splitBytes(QByteArrayView bytes);
    static QString decodeLine(QByteArrayView line);
    static QStringList split(QByteArrayView bytes);

    // The bytes of a file, or nothing when it cannot be read; then error, if given, says why.
    static std::optional<QByteArray> readBytes(const QString& path, QString* error = nullptr);
    // The lines of a file, or nothing when it cannot be read; then error, if given, says why.
    static std::optional<QStringList> readFile(const QString& path, QString* error = nullptr);

    static QByteArray encodeLine(const QString& line);
    // Each line followed by CR LF.
    static QByteArray encode(const QStringList& lines);
};
