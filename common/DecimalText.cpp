#include "DecimalText.h"

#include <limits>

namespace {
constexpr int MostScaledDigits = 18;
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
        number.digits_[static_cast<size_t>(number.count_++)] = c;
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
    while (number.count_ > 0 && number.digits_[static_cast<size_t>(number.count_ - 1)] == '0') {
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
    // The magnitude times 10^decimals is digits_ times 10^shift.
    const int shift = exponent_ + decimals;
    const int kept = count_ + shift;
    if (kept > MostScaledDigits)
        return std::nullopt;
    qint64 value = 0;
    for (int i = 0; i < kept; ++i)
        value = value * 10 + (i < count_ ? digits_[static_cast<size_t>(i)] - '0' : 0);
    // Half away from zero: the first digit dropped decides, as the magnitude is rounded.
    if (kept >= 0 && kept < count_ && digits_[static_cast<size_t>(kept)] >= '5')
        ++value;
    return value;
}

DecimalText::Mantissa DecimalText::fiveDigitMantissa() const
{
    if (isZero())
        return {0, 0};
    constexpr int Width = 5;
    int digits = 0;
    for (int i = 0; i < Width; ++i)
        digits = digits * 10 + (i < count_ ? digits_[static_cast<size_t>(i)] - '0' : 0);
    int exponent = count_ + exponent_;
    if (count_ > Width && digits_[Width] >= '5' && ++digits == 100'000) {
        digits = 10'000;
        ++exponent;
    }
    return {digits, exponent};
}
