#include "TleEpoch.h"

#include "TleNumber.h"

#include <cmath>

namespace {
constexpr int SecondsPerDay = 86400;
constexpr double DaysInALeapYearAndOne = 367;
constexpr qint64 JulianDayOf1970 = 2440588;

void appendTwoDigits(QString& out, int value)
{
    out += QLatin1Char(static_cast<char>('0' + value / 10));
    out += QLatin1Char(static_cast<char>('0' + value % 10));
}

void appendDate(QString& out, const QDate& date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    appendTwoDigits(out, day);
    out += QLatin1Char('/');
    appendTwoDigits(out, month);
    out += QLatin1Char('/');
    out += QString::number(year);
}
} // namespace

int TleEpoch::fullYear(int twoDigitYear)
{
    return twoDigitYear < 57 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

QString TleEpoch::dateText(const QDate& date)
{
    QString text;
    text.reserve(10);
    appendDate(text, date);
    return text;
}

std::optional<TleEpoch> TleEpoch::read(QStringView epochSlot)
{
    if (epochSlot.size() < 3)
        return std::nullopt;
    const std::optional<int> year = TleNumber::digits(epochSlot.left(2));
    const std::optional<double> day = TleNumber::decimal(epochSlot.mid(2));
    if (!year || !day || *day >= DaysInALeapYearAndOne)
        return std::nullopt;
    return TleEpoch(fullYear(*year), *day);
}

QString TleEpoch::utcText() const
{
    const qint64 seconds = std::llround((dayOfYear_ - 1) * SecondsPerDay);
    // Only day 0 lies before 1 January.
    const qint64 days = seconds >= 0 ? seconds / SecondsPerDay : -1;
    const auto secondOfDay = static_cast<int>(seconds - days * SecondsPerDay);
    QString text;
    text.reserve(23);
    appendDate(text, QDate(year_, 1, 1).addDays(days));
    text += QLatin1Char(' ');
    appendTwoDigits(text, secondOfDay / 3600);
    text += QLatin1Char(':');
    appendTwoDigits(text, secondOfDay / 60 % 60);
    text += QLatin1Char(':');
    appendTwoDigits(text, secondOfDay % 60);
    text += QLatin1String(" UTC");
    return text;
}

double TleEpoch::ageDays(const QDateTime& now) const
{
    const double yearStart =
        static_cast<double>(QDate(year_, 1, 1).toJulianDay() - JulianDayOf1970);
    const double epochDays = yearStart + dayOfYear_ - 1;
    return static_cast<double>(now.toMSecsSinceEpoch()) / 1000.0 / SecondsPerDay - epochDays;
}
