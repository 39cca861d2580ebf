/*
 * Parses decimal text in every accepted form into a sign, up to 19 significant digits and a power
 * of ten, and rounds such a number to five significant digits. readAnyForm trims blanks, then
 * reads a sign, digits with one point and an exponent, and rejects any text left after them.
 * fiveDigitMantissa turns the stored digits into the mantissa and exponent of a five-digit field.
 */
#include "DecimalText.h"

namespace {
// An exponent past this is no field's value; it also keeps the arithmetic on ints small.
constexpr int MostExponent = 999;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    // Only spaces and tabs are trimmed.
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}
} // namespace

std::optional<DecimalText> DecimalText::readAnyForm(QByteArrayView text)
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
        // Digits past the 19th are dropped without rounding; before the point each still counts a
        // power of ten, so twenty 1s keep nineteen and an exponent of 1.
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
    // Empty text, a lone sign or a lone point has no digit and reads as nothing.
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
            // The check inside the loop keeps the int from overflowing: "1e1000" is rejected.
            if (exponent > MostExponent)
                return std::nullopt;
        }
        // An "e" with no digits after it, as in "1e-", is rejected.
        if (at == first)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (at != text.size())
        return std::nullopt;
    // "12.50e2" holds 1250 with two digits after the point, so the exponent is 2 - 2 = 0, and then
    // 125 times 10^1.
    number.exponent_ = exponent - digitsAfterPoint + droppedBeforePoint;
    number.moveTrailingZerosToExponent();
    if (number.exponent_ > MostExponent || number.exponent_ < -2 * MostExponent)
        return std::nullopt;
    return number;
}

DecimalText::Mantissa DecimalText::fiveDigitMantissa() const
{
    if (isZero())
        return {0, 0};
    constexpr int Width = 5;
    // The 0.ddddd exponent is the number of digits before the point: 123 is 0.12300 times 10^3.
    int exponent = count_ + exponent_;
    if (count_ <= Width)
        return {static_cast<int>(digits_ * powerOfTen(Width - count_)), exponent};
    // Keeps six digits so that the sixth rounds: 1234567 gives 123456, then 12346.
    const std::uint64_t withFirstDropped = digits_ / powerOfTen(count_ - Width - 1);
    auto digits = static_cast<int>(withFirstDropped / 10);
    // Rounding 99999.6 up reaches 100000, six digits, so the digits become 10000 and the exponent
    // grows by one.
    if (withFirstDropped % 10 >= 5 && ++digits == 100'000) {
        digits = 10'000;
        ++exponent;
    }
    return {digits, exponent};
}
