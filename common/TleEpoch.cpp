#include "TleEpoch.h"

#include "TleNumber.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {
constexpr int SecondsPerDay = 86400;
constexpr double DaysInALeapYearAndOne = 367;
constexpr qint64 JulianDayOf1970 = 2440588;

char* putTwoDigits(char* to, int value)
{
    *to++ = static_cast<char>('0' + value / 10);
    *to++ = static_cast<char>('0' + value % 10);
    return to;
}

// "dd/MM/yyyy" written at `to`, for a buffer of at least DateSize; returns where it ends. A large
// catalogue dates 30,000 sets: written as bytes, a date costs the one string made of them.
constexpr int DateSize = 32;
char* putDate(char* to, const QDate& date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    to = putTwoDigits(to, day);
    *to++ = '/';
    to = putTwoDigits(to, month);
    *to++ = '/';
    return std::to_chars(to, to + DateSize - 6, year).ptr;
}
} // namespace

int TleEpoch::fullYear(int twoDigitYear)
{
    return twoDigitYear < 57 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

QString TleEpoch::dateText(const QDate& date)
{
    std::array<char, DateSize> text{};
    return QString::fromLatin1(text.data(), putDate(text.data(), date) - text.data());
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
    std::array<char, DateSize + 16> text{};
    char* to = putDate(text.data(), QDate(year_, 1, 1).addDays(days));
    *to++ = ' ';
    to = putTwoDigits(to, secondOfDay / 3600);
    *to++ = ':';
    to = putTwoDigits(to, secondOfDay / 60 % 60);
    *to++ = ':';
    to = putTwoDigits(to, secondOfDay % 60);
    for (const char c : {' ', 'U', 'T', 'C'})
        *to++ = c;
    return QString::fromLatin1(text.data(), to - text.data());
}

double TleEpoch::ageDays(const QDateTime& now) const
{
    const double yearStart =
        static_cast<double>(QDate(year_, 1, 1).toJulianDay() - JulianDayOf1970);
    const double epochDays = yearStart + dayOfYear_ - 1;
    return static_cast<double>(now.toMSecsSinceEpoch()) / 1000.0 / SecondsPerDay - epochDays;
}
