#pragma once

#include <QByteArrayView>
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
    static std::optional<DecimalText> read(QByteArrayView text);

    bool negative() const { return negative_; }
    bool isZero() const { return count_ == 0; }
    bool isInteger() const { return exponent_ >= 0; }

    // The magnitude times 10^decimals, rounded half away from zero; empty when it does not fit
    // in 18 digits.
    std::optional<qint64> scaled(int decimals) const;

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
