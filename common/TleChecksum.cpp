#include "TleChecksum.h"

#include "TleNumber.h"

namespace {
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
    int sum = 0;
    for (qsizetype i = 0; i < TleChecksum::Column - 1; ++i) {
        // Branch-free, as every set of a catalogue is summed twice.
        const unsigned code = codeOf(line[i]);
        const unsigned digit = code - '0';
        sum += digit < 10 ? static_cast<int>(digit) : int(code == '-');
    }
    return sum % 10;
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
