#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>

// A number as its decimal text writes it ("-1.2345e-5", "0.00012", "15"), kept digit for digit so
// that it is rounded once, from its own digits, to the precision of the field it is written in:
// a double would round it twice.
class DecimalText
{
public:
    // Empty unless the text is an optional sign, digits with at most one point and an optional
    // exponent ("e-05"); blanks around it are allowed.
    static std::optional<DecimalText> read(QByteArrayView text)
    {
        // Nearly every value of an answer is a sign, digits and a point ("83.1653", "-.0001"),
        // too short to lose a digit, and each of an object's values is read: those are read in
        // one short loop here, where the caller keeps the result in registers. Anything else
        // (an exponent, blanks, a second point) goes to the general reader.
        DecimalText number;
        const qsizetype start = !text.isEmpty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
        number.negative_ = start == 1 && text[0] == '-';
        qsizetype point = -1;
        if (text.size() - start > MostDigits - 1)
            return readAnyForm(text);
        for (qsizetype at = start; at < text.size(); ++at) {
            const auto digit = static_cast<unsigned>(text[at]) - unsigned('0');
            if (digit < 10) {
                number.digits_ = number.digits_ * 10 + digit;
                number.count_ += number.digits_ != 0 ? 1 : 0;
            } else if (text[at] == '.' && point < 0) {
                point = at;
            } else {
                return readAnyForm(text);
            }
        }
        if (text.size() - start == (point < 0 ? 0 : 1))
            return std::nullopt;
        number.exponent_ = point < 0 ? 0 : -static_cast<int>(text.size() - point - 1);
        number.moveTrailingZerosToExponent();
        return number;
    }

    bool negative() const { return negative_; }
    bool isZero() const { return count_ == 0; }
    bool isInteger() const { return exponent_ >= 0; }

    // The magnitude times 10^decimals, rounded half away from zero; empty when it does not fit
    // in 18 digits.
    std::optional<qint64> scaled(int decimals) const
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

    // The magnitude as 0.ddddd times 10^exponent with five significant digits, rounded half away
    // from zero and carried into the exponent when the digits overflow (0.999996e-3 is 0.10000
    // times 10^-2). Zero is 0 times 10^0.
    struct Mantissa
    {
        int digits;
        int exponent;
    };
    Mantissa fiveDigitMantissa() const;

private:
    DecimalText() = default;

    // Every form read() takes.
    static std::optional<DecimalText> readAnyForm(QByteArrayView text);
    // Trailing zeros of the digits move into the exponent, so that the digits are the
    // significant ones; a zero has the exponent 0.
    void moveTrailingZerosToExponent()
    {
        while (count_ > 0 && digits_ % 10 == 0) {
            digits_ /= 10;
            --count_;
            ++exponent_;
        }
        if (count_ == 0)
            exponent_ = 0;
    }
    static std::uint64_t powerOfTen(int exponent)
    {
        return PowersOfTen[static_cast<size_t>(exponent)];
    }

    static constexpr int MostScaledDigits = 18;
    static constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
        std::array<std::uint64_t, 20> powers{};
        std::uint64_t power = 1;
        for (auto& entry : powers) {
            entry = power;
            power *= 10;
        }
        return powers;
    }();

    bool negative_ = false;
    // Enough digits for any field's precision and the one digit after it that rounds it: a text
    // with more is read to its first MostDigits significant digits, as the rest never decide.
    static constexpr int MostDigits = 19;

    // The significant digits as one number, without leading or trailing zeros: the magnitude is
    // digits_ (count_ digits long) times 10^exponent_.
    std::uint64_t digits_ = 0;
    int count_ = 0;
    int exponent_ = 0;
};
