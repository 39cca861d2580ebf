#pragma once

#include <QStringView>
#include <optional>

// Strict readings of the numeric columns of an element line: anything that is not a digit
// where one belongs makes the value unreadable, so that a damaged field never passes for a
// number.
class TleNumber
{
public:
    // The value of an ASCII digit, or -1 for any other character.
    static int digitValue(QChar c)
    {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
    }
    // "25544", "03": digits only, nothing around them.
    static std::optional<int> digits(QStringView text);
    // "15.72125391", " 51.6416", "7": an unsigned decimal with at most one point, blanks around
    // it allowed.
    static std::optional<double> decimal(QStringView text);
    // "0006703" as 0.0006703: digits only, with the decimal point assumed before them.
    static std::optional<double> assumedPointFraction(QStringView text);
};
