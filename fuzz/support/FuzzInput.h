#pragma once

#include <QByteArrayView>
#include <QList>
#include <cstddef>
#include <cstdint>

// Cuts a fuzz input into the parts a target hands its reader. Inputs are plain text, so seeds
// are ordinary files: a target that reads several files takes them from the input cut at each
// form feed, and one that needs a short text besides a file takes its first line.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t* data, std::size_t size);

    QByteArrayView bytes() const { return bytes_; }
    // The bytes before the first LF, and those after it (none when there is no LF).
    QByteArrayView firstLine() const;
    QByteArrayView afterFirstLine() const;
    // The input cut at each form feed into at most `most` parts, the last one taking the rest.
    static QList<QByteArrayView> parts(QByteArrayView bytes, qsizetype most);

private:
    QByteArrayView bytes_;
};
