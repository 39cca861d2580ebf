#include "TleChecksum.h"

#include "TleNumber.h"

std::optional<int> TleChecksum::computed(QStringView line)
{
    if (line.size() < Column)
        return std::nullopt;
    int sum = 0;
    for (const QChar c : line.left(Column - 1)) {
        if (c == QLatin1Char('-'))
            ++sum;
        else
            sum += qMax(TleNumber::digitValue(c), 0);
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
