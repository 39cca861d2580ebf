#include "TleChecksum.h"

#include "TleNumber.h"

#include <array>

namespace {
// What a character adds to the sum: a digit its value, a minus sign 1, anything else 0. Without a
// table, so that a compiler sums a line many characters at a time.
unsigned weightOf(unsigned code)
{
    const unsigned digit = code - unsigned('0');
    return digit < 10 ? digit : unsigned(code == '-');
}

unsigned codeOf(QChar c)
{
    return c.unicode();
}

unsigned codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

// The same sum over a line read as text or written as bytes.
template <typename Line>
std::optional<int> sumOfColumns(Line line)
{
    if (line.size() < TleChecksum::Column)
        return std::nullopt;
    unsigned sum = 0;
    for (qsizetype i = 0; i < TleChecksum::Column - 1; ++i)
        sum += weightOf(codeOf(line[i]));
    return static_cast<int>(sum % 10);
}
} // namespace

std::optional<int> TleChecksum::computed(QStringView line)
{
    return sumOfColumns(line);
}

std::optional<int> TleChecksum::computed(QByteArrayView line)
{
    return sumOfColumns(line);
}

std::optional<int> TleChecksum::stated(QStringView line)
{
    if (line.size() < Column)
        return std::nullopt;
    const int digit = TleNumber::digitValue(line.at(Column - 1));
    if (digit < 0)
        return std::nullopt;
    return digit;
}
