#include "TleChecksum.h"

#include "TleNumber.h"

#include <array>

namespace {
// What each character adds to the sum: a digit its value, a minus sign 1, anything else 0.
constexpr std::array<unsigned char, 256> Weights = [] {
    std::array<unsigned char, 256> weights{};
    for (int digit = 0; digit < 10; ++digit)
        weights[static_cast<size_t>('0' + digit)] = static_cast<unsigned char>(digit);
    weights['-'] = 1;
    return weights;
}();

unsigned weightOf(QChar c)
{
    return c.unicode() < Weights.size() ? Weights[c.unicode()] : 0;
}

// Without a table, so that a compiler sums a line of bytes many characters at a time.
unsigned weightOf(char c)
{
    const unsigned digit = static_cast<unsigned char>(c) - unsigned('0');
    return digit < 10 ? digit : unsigned(c == '-');
}

// The same sum over a line read as text or written as bytes; every set of a catalogue is summed
// twice, so it is a table look-up a character.
template <typename Line>
std::optional<int> sumOfColumns(Line line)
{
    if (line.size() < TleChecksum::Column)
        return std::nullopt;
    unsigned sum = 0;
    for (qsizetype i = 0; i < TleChecksum::Column - 1; ++i)
        sum += weightOf(line[i]);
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
