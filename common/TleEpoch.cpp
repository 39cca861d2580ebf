#include "TleEpoch.h"

#include "TleNumber.h"

#include <cmath>

namespace {
constexpr int SecondsPerDay = 86400;
constexpr double DaysInALeapYearAndOne = 367;
constexpr qint64 JulianDayOf1970 = 2440588;
} // namespace

int TleEpoch::fullYear(int twoDigitYear)
{
    return twoDigitYear < 57 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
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

std::pair<QDate, QTime> TleEpoch::utcDayAndTime() const
{
    // Day 0.5 gives -43200 seconds, so days is -1 and the second of the day is 43200: noon on 31
    // December of the year before.
    const qint64 seconds = std::llround((dayOfYear_ - 1) * SecondsPerDay);
    // Only day 0 lies before 1 January.
    const qint64 days = seconds >= 0 ? seconds / SecondsPerDay : -1;
    const auto secondOfDay = static_cast<int>(seconds - days * SecondsPerDay);
    return {QDate(year_, 1, 1).addDays(days), QTime::fromMSecsSinceStartOfDay(secondOfDay * 1000)};
}

double TleEpoch::ageDays(const QDateTime& now) const
{
    const double yearStart =
        static_cast<double>(QDate(year_, 1, 1).toJulianDay() - JulianDayOf1970);
    const double epochDays = yearStart + dayOfYear_ - 1;
    return static_cast<double>(now.toMSecsSinceEpoch()) / 1000.0 / SecondsPerDay - epochDays;
}
