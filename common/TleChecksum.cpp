#include "TleChecksum.h"

#include "TleNumber.h"

std::optional<int> TleChecksum::computed(QStringView line)
{
    if (line.size() < Column)
        return std::nullopt;
    int sum = 0;
    for (const QChar c : line.left(Column - 1)) {
        // Branch-free, as every set of a catalogue is summed twice.
        const auto digit = static_cast<unsigned>(c.unicode()) - '0';
        sum += digit < 10 ? static_cast<int>(digit) : int(c == QLatin1Char('-'));
    }
    return sum % 10;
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
