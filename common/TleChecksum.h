#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <optional>

// The check digit of an element line: column 69 holds the sum, modulo 10, of the first 68
// columns, where a digit counts its value, a minus sign 1 and anything else 0.
class TleChecksum
{
public:
    static constexpr int Column = 69;

    // What the first 68 columns give; empty for a line shorter than the checksum column.
    static std::optional<int> computed(QStringView line);
    static std::optional<int> computed(QByteArrayView line);
    // The digit in the checksum column; empty when the line is short or holds no digit there.
    static std::optional<int> stated(QStringView line);
};
