#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>

// The epoch of an element set: a two-digit year and a day of the year with its fraction, day 1.0
// being 1 January at 0h UTC (so day 0 falls on the last day of the year before).
class TleEpoch
{
public:
    // Two-digit years 57-99 are 1957-1999 (no set is older), 00-56 are 2000-2056.
    static int fullYear(int twoDigitYear);

    // Empty unless the slot is a two-digit year followed by a day of 0 up to 366.99...
    static std::optional<TleEpoch> read(QStringView epochSlot);

    // The day and the time of day of the epoch in UTC, to the nearest second.
    std::pair<QDate, QTime> utcDayAndTime() const;
    // Days from the epoch to now; negative for an epoch still to come.
    double ageDays(const QDateTime& now) const;

private:
    TleEpoch(int year, double dayOfYear) : year_(year), dayOfYear_(dayOfYear) {}

    int year_;
    double dayOfYear_;
};
