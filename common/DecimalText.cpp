#include "DecimalText.h"

#include <limits>

#include <array>

namespace {
constexpr int MostScaledDigits = 18;
constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

std::uint64_t powerOfTen(int exponent)
{
    return PowersOfTen[static_cast<size_t>(exponent)];
}
// An exponent past this is no field's value; it also keeps the arithmetic on ints small.
constexpr int MostExponent = 999;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}
} // namespace

std::optional<DecimalText> DecimalText::read(QByteArrayView text)
{
    text = trimmedBlanks(text);
    DecimalText number;
    qsizetype at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        number.negative_ = text[at++] == '-';
    int digitsAfterPoint = 0;
    // Digits before the point past those kept still scale the value.
    int droppedBeforePoint = 0;
    bool point = false;
    bool anyDigit = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!isDigit(c))
            break;
        anyDigit = true;
        // A leading zero only moves the point, which digitsAfterPoint counts.
        if (c == '0' && number.count_ == 0) {
            if (point)
                ++digitsAfterPoint;
            continue;
        }
        if (number.count_ == MostDigits) {
            if (!point)
                ++droppedBeforePoint;
            continue;
        }
        number.digits_ = number.digits_ * 10 + static_cast<std::uint64_t>(c - '0');
        ++number.count_;
        if (point)
            ++digitsAfterPoint;
    }
    if (!anyDigit)
        return std::nullopt;
    int exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            negativeExponent = text[at++] == '-';
        const qsizetype first = at;
        for (; at < text.size() && isDigit(text[at]); ++at) {
            exponent = exponent * 10 + (text[at] - '0');
            if (exponent > MostExponent)
                return std::nullopt;
        }
        if (at == first)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (at != text.size())
        return std::nullopt;
    // Trailing zeros move into the exponent, so that the digits are the significant ones.
    int trailingZeros = 0;
    while (number.count_ > 0 && number.digits_ % 10 == 0) {
        number.digits_ /= 10;
        --number.count_;
        ++trailingZeros;
    }
    number.exponent_ = exponent - digitsAfterPoint + trailingZeros + droppedBeforePoint;
    if (number.count_ == 0)
        number.exponent_ = 0;
    if (number.exponent_ > MostExponent || number.exponent_ < -2 * MostExponent)
        return std::nullopt;
    return number;
}

std::optional<qint64> DecimalText::scaled(int decimals) const
{
    if (isZero())
        return 0;
    // The magnitude times 10^decimals keeps this many of the digits.
    const int kept = count_ + exponent_ + decimals;
    if (kept > MostScaledDigits)
        return std::nullopt;
    if (kept < 0)
        return 0;
    if (kept >= count_)
        return static_cast<qint64>(digits_ * powerOfTen(kept - count_));
    // Half away from zero: the first digit dropped decides, as the magnitude is rounded.
    // One division by a power known only at run time, which is slow; the one by ten is not.
    const std::uint64_t withFirstDropped = digits_ / powerOfTen(count_ - kept - 1);
    const bool up = withFirstDropped % 10 >= 5;
    return static_cast<qint64>(withFirstDropped / 10 + (up ? 1 : 0));
}

DecimalText::Mantissa DecimalText::fiveDigitMantissa() const
{
    if (isZero())
        return {0, 0};
    constexpr int Width = 5;
    int exponent = count_ + exponent_;
    if (count_ <= Width)
        return {static_cast<int>(digits_ * powerOfTen(Width - count_)), exponent};
    const std::uint64_t withFirstDropped = digits_ / powerOfTen(count_ - Width - 1);
    auto digits = static_cast<int>(withFirstDropped / 10);
    if (withFirstDropped % 10 >= 5 && ++digits == 100'000) {
        digits = 10'000;
        ++exponent;
    }
    return {digits, exponent};
}
