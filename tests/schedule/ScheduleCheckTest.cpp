/*
 * Drives ScheduleCheck through series of ticks: arm sets a moment, and takeIfDue is asked at each
 * tick with whether a download is under way. Exactly one tick in each case answers true, the first
 * at or after the moment with no download running, and firing leaves the check disarmed. The
 * second test shows that disarm, or a new arm, drops the moment armed before.
 */
#include "ScheduleCheck.h"

#include <gtest/gtest.h>

namespace {
// Milliseconds let a tick fall just short of a whole second, as 12:00:04.980 does.
QDateTime at(int day, int hour, int minute, int second, int ms = 0)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute, second, ms));
}

// One call to takeIfDue: when it is asked, whether a download is running then, and the answer
// expected.
struct Tick
{
    QDateTime now;
    bool downloadUnderWay;
    bool fires;
};
} // namespace

TEST(ScheduleCheckTest, FiresOnceAtTheFirstTickAtOrAfterItsMoment)
{
    const struct
    {
        const char* name;
        QDateTime moment;
        std::vector<Tick> ticks;
    } cases[] = {
        {"on the second",
         at(1, 12, 0, 5),
         {{at(1, 12, 0, 4, 980), false, false},
          {at(1, 12, 0, 5), false, true},
          {at(1, 12, 0, 5, 20), false, false},
          {at(1, 12, 0, 6), false, false}}},
        {"after ticks missed during a busy stretch",
         at(1, 12, 0, 5),
         {{at(1, 12, 0, 4), false, false}, {at(1, 12, 0, 9), false, true}}},
        {"once a download under way has ended",
         at(1, 12, 0, 5),
         {{at(1, 12, 0, 5), true, false},
          {at(1, 12, 0, 30), true, false},
          {at(1, 12, 0, 31), false, true},
          {at(1, 12, 0, 32), false, false}}},
        {"on a later day, not at the same time on the day before",
         at(2, 0, 0, 10),
         {{at(1, 0, 0, 10), false, false},
          {at(1, 23, 59, 59), false, false},
          {at(2, 0, 0, 10), false, true}}},
    };
    // A tick while a download runs answers false but keeps the moment, so the first idle tick
    // after it fires. The whole moment is compared, not the time of day, so 00:00:10 on the day
    // before never fires.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScheduleCheck schedule;
        schedule.arm(c.moment);
        for (const Tick& tick : c.ticks) {
            SCOPED_TRACE(tick.now.toString(Qt::ISODateWithMs).toStdString());
            EXPECT_EQ(schedule.takeIfDue(tick.now, tick.downloadUnderWay), tick.fires);
        }
        // Every case has a firing tick, so each must end disarmed.
        EXPECT_FALSE(schedule.isArmed());
    }
}

TEST(ScheduleCheckTest, DisarmingOrArmingAnewDropsTheEarlierMoment)
{
    ScheduleCheck schedule;
    EXPECT_FALSE(schedule.takeIfDue(at(1, 12, 0, 0), false));

    schedule.arm(at(1, 12, 0, 5));
    schedule.disarm();
    EXPECT_FALSE(schedule.takeIfDue(at(1, 12, 0, 5), false));

    schedule.arm(at(1, 12, 0, 5));
    schedule.arm(at(1, 12, 1, 0));
    // 12:00:05 is before the new moment of 12:01:00, so nothing fires and the check stays armed.
    EXPECT_FALSE(schedule.takeIfDue(at(1, 12, 0, 5), false));
    EXPECT_TRUE(schedule.isArmed());
    EXPECT_TRUE(schedule.takeIfDue(at(1, 12, 1, 0), false));
}
