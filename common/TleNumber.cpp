#include "TleNumber.h"

#include "SpaceTrim.h"

#include <array>
#include <cstdint>

namespace {
constexpr int MaxDigits = 15;
constexpr std::array<double, MaxDigits + 1> PowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits as one integer scaled down by the digits after the point; empty when the text
// holds anything else, no digit at all, or more digits than a double carries exactly.
std::optional<double> scaled(QStringView text, bool pointAllowed, bool pointAssumedInFront)
{
    std::int64_t digits = 0;
    int count = 0;
    int afterPoint = 0;
    bool point = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('.') && pointAllowed && !point) {
            point = true;
            continue;
        }
        const int digit = TleNumber::digitValue(c);
        if (digit < 0 || ++count > MaxDigits)
            return std::nullopt;
        digits = digits * 10 + digit;
        if (point || pointAssumedInFront)
            ++afterPoint;
    }
    if (count == 0)
        return std::nullopt;
    // One division by an exact power of ten rounds the value once.
    return static_cast<double>(digits) / PowersOfTen.at(static_cast<size_t>(afterPoint));
}
} // namespace

std::optional<int> TleNumber::digits(QStringView text)
{
    constexpr int MaxIntDigits = 9;
    if (text.size() > MaxIntDigits)
        return std::nullopt;
    const std::optional<double> value = scaled(text, false, false);
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<double> TleNumber::decimal(QStringView text)
{
    return scaled(trimSpaces(text), true, false);
}

std::optional<double> TleNumber::assumedPointFraction(QStringView text)
{
    return scaled(text, false, true);
}
