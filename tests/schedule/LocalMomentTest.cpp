#include "LocalMoment.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

// Days on which the clocks change, each zone as the test names it.
TEST(LocalMomentTest, ATimeTheClocksSkipIsTheEndOfTheSkipAndOneTheyRepeatIsItsFirstShowing)
{
    const struct
    {
        const char* zone;
        QDate day;
        QTime time;
        QDateTime moment; // in UTC
    } cases[] = {
        // An ordinary day: the time as it is.
        {"Europe/Berlin", QDate(2026, 3, 28), QTime(2, 30),
         QDateTime({2026, 3, 28}, {1, 30}, Qt::UTC)},
        // 02:00 to 03:00 is skipped: the first moment after is 03:00 summer time.
        {"Europe/Berlin", QDate(2026, 3, 29), QTime(2, 30),
         QDateTime({2026, 3, 29}, {1, 0}, Qt::UTC)},
        {"Europe/Berlin", QDate(2026, 3, 29), QTime(3, 0),
         QDateTime({2026, 3, 29}, {1, 0}, Qt::UTC)},
        // 02:00 to 03:00 shows twice: first in summer time.
        {"Europe/Berlin", QDate(2026, 10, 25), QTime(2, 30),
         QDateTime({2026, 10, 25}, {0, 30}, Qt::UTC)},
        {"America/New_York", QDate(2026, 3, 8), QTime(2, 15, 5),
         QDateTime({2026, 3, 8}, {7, 0}, Qt::UTC)},
        {"America/New_York", QDate(2026, 11, 1), QTime(1, 30),
         QDateTime({2026, 11, 1}, {5, 30}, Qt::UTC)},
        // A change of half an hour: 02:00 to 02:30 is skipped, 01:30 to 02:00 shows twice.
        {"Australia/Lord_Howe", QDate(2026, 10, 4), QTime(2, 10),
         QDateTime({2026, 10, 3}, {15, 30}, Qt::UTC)},
        {"Australia/Lord_Howe", QDate(2026, 4, 5), QTime(1, 45),
         QDateTime({2026, 4, 4}, {14, 45}, Qt::UTC)},
        // A zone that skipped a whole day: its first moment after is midnight of the next.
        {"Pacific/Apia", QDate(2011, 12, 30), QTime(12, 0),
         QDateTime({2011, 12, 30}, {10, 0}, Qt::UTC)},
        {"Pacific/Apia", QDate(2011, 12, 31), QTime(12, 0),
         QDateTime({2011, 12, 30}, {22, 0}, Qt::UTC)},
    };
    for (const auto& c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        SCOPED_TRACE(std::string(c.zone) + " " + c.day.toString(Qt::ISODate).toStdString() + " " +
                     c.time.toString().toStdString());
        const QDateTime moment = LocalMoment::on(c.day, c.time, zone);
        EXPECT_TRUE(moment.isValid());
        EXPECT_EQ(moment.toUTC(), c.moment);
    }
}
