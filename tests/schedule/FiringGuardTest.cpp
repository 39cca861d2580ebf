/*
 * Checks the rule that FiringGuard applies before a schedule may fire again, using a time of day
 * and a steady time in milliseconds. A run recorded by ran() during this program holds the next
 * one back until two hours of steady time have passed, whatever the clock says. A run recorded by
 * ranEarlier() from an earlier start is cleared either by the clock reading two hours later or by
 * two hours of running.
 */
#include "FiringGuard.h"

#include <gtest/gtest.h>

namespace {
constexpr qint64 Minute = 60 * 1000;
const QDateTime Noon(QDate(2026, 1, 1), QTime(12, 0));
} // namespace

TEST(FiringGuardTest, ARunOfThisProgramHoldsTheNextBackForTwoHoursOfRealTime)
{
    const struct
    {
        const char* name;
        QDateTime clockAfter;
        qint64 steadyAfter;
        bool mayRun;
    } cases[] = {
        {"clock and real time on", Noon.addSecs(120 * 60), 120 * Minute, true},
        {"just short of two hours", Noon.addSecs(119 * 60), 119 * Minute, false},
        {"clock set back an hour", Noon.addSecs(-60 * 60), 119 * Minute, false},
        {"clock set forward a day", Noon.addDays(1), 1 * Minute, false},
        {"clock set back a day, two hours on", Noon.addDays(-1), 120 * Minute, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first mayRun at steady 0 must pass, so the guard starts with nothing held back, and
        // ran(0) then starts the two hours.
        FiringGuard guard(-5 * Minute);
        ASSERT_TRUE(guard.mayRun(Noon, 0));
        guard.ran(0);
        EXPECT_EQ(guard.mayRun(c.clockAfter, c.steadyAfter), c.mayRun);
    }
}

TEST(FiringGuardTest, ARunBeforeTheProgramStartedIsVouchedForByTheClockOrTheTimeRunning)
{
    const struct
    {
        const char* name;
        QDateTime now;
        qint64 running;
        bool mayRun;
    } cases[] = {
        {"two hours by the clock", Noon.addSecs(120 * 60), 0, true},
        {"an hour by the clock", Noon.addSecs(60 * 60), 0, false},
        {"clock set back an hour", Noon.addSecs(-60 * 60), 90 * Minute, false},
        {"clock set back, running two hours", Noon.addSecs(-60 * 60), 120 * Minute, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Steady 1000 minutes is the start the running time counts from, so the second test passes
        // 1000 minutes plus the case's running time to mayRun.
        FiringGuard guard(1000 * Minute);
        guard.ranEarlier(Noon);
        EXPECT_EQ(guard.mayRun(c.now, 1000 * Minute + c.running), c.mayRun);
    }
}
