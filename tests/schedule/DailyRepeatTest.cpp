#include "DailyRepeat.h"

#include "FakeServices.h"
#include "QStringPrinting.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <memory>

namespace {
QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute, second));
}

DownloadChoices amateur()
{
    DownloadChoices choices;
    choices.selected = QList<bool>(32, false);
    choices.selected[1] = true;
    choices.folder = QStringLiteral("/data/tle/");
    return choices;
}
} // namespace

class DailyRepeatTest : public ::testing::Test
{
protected:
    QString path() const { return temp.filePath("quorvel.conf"); }

    // Moves the time of day and real time on together.
    void pass(const QDateTime& to)
    {
        clock.steady += clock.current.msecsTo(to);
        clock.current = to;
    }

    QTemporaryDir temp;
    ManualClock clock;
};

TEST_F(DailyRepeatTest, EachRunMovesTheScheduleToTheNextDayStillToCome)
{
    clock.current = at(1, 9, 0);
    DailyRepeat daily(path(), clock);
    daily.start(amateur(), QDate(2026, 1, 1), QTime(12, 0, 5));
    const struct
    {
        QDateTime ranAt;
        QDateTime next;
    } runs[] = {
        {at(1, 12, 0, 5), at(2, 12, 0, 5)},
        // Late, after a download of the user's had held it up.
        {at(2, 12, 3), at(3, 12, 0, 5)},
        // Held up past midnight: the day's own time has not come yet.
        {at(4, 0, 1), at(4, 12, 0, 5)},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.ranAt.toString(Qt::ISODate).toStdString());
        pass(run.ranAt);
        EXPECT_TRUE(daily.takeRun());
        // The run counts once it has reached the site.
        EXPECT_FALSE(ScheduleStore(path()).load()->lastRun == run.ranAt);
        EXPECT_FALSE(daily.runEnded(true));
        EXPECT_EQ(daily.nextMoment(), run.next);
        const std::optional<RepeatingSchedule> stored = ScheduleStore(path()).load();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->nextMoment(), run.next);
        EXPECT_EQ(stored->lastRun, run.ranAt);
    }
}

TEST_F(DailyRepeatTest, TakenUpAtStartItIsMadeUpForOnlyWhenItsRunWasMissed)
{
    const struct
    {
        const char* name;
        QDateTime startedAt;
        QDateTime armedFor;
        QDate shown;
    } cases[] = {
        {"before the run", at(2, 8, 0), at(2, 12, 0, 5), QDate(2026, 1, 2)},
        {"on the second of the run", at(2, 12, 0, 5), at(2, 12, 1, 5), QDate(2026, 1, 3)},
        {"after the run", at(2, 15, 0), at(2, 15, 1), QDate(2026, 1, 3)},
        {"days later, before the day's time", at(9, 8, 0), at(9, 8, 1), QDate(2026, 1, 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock.current = at(1, 9, 0);
        DailyRepeat(path(), clock).start(amateur(), QDate(2026, 1, 2), QTime(12, 0, 5));
        clock.current = c.startedAt;
        DailyRepeat daily(path(), clock);
        EXPECT_TRUE(daily.resume());
        EXPECT_EQ(daily.dueMoment(), c.armedFor);
        EXPECT_TRUE(daily.isOn());
        EXPECT_EQ(daily.shownDate(), c.shown);
    }
    ScheduleStore(path()).remove();
    EXPECT_FALSE(DailyRepeat(path(), clock).resume());
}

TEST_F(DailyRepeatTest, RunsOnceADayWhereTheClocksAreSetForwardAndBack)
{
    const auto utc = [](int year, int month, int day, int hour, int minute, int second = 0) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
    };
    // The daily time and three days' runs: the day before the change, the day of it, the day
    // after.
    const struct
    {
        const char* zone;
        QDate firstDay;
        QTime time;
        QDateTime runs[3];
    } cases[] = {
        {"Europe/Berlin",
         QDate(2026, 3, 28),
         QTime(2, 30),
         {utc(2026, 3, 28, 1, 30), utc(2026, 3, 29, 1, 0), utc(2026, 3, 30, 0, 30)}},
        {"Europe/Berlin",
         QDate(2026, 10, 24),
         QTime(2, 30),
         {utc(2026, 10, 24, 0, 30), utc(2026, 10, 25, 0, 30), utc(2026, 10, 26, 1, 30)}},
        {"America/New_York",
         QDate(2026, 3, 7),
         QTime(2, 15, 5),
         {utc(2026, 3, 7, 7, 15, 5), utc(2026, 3, 8, 7, 0), utc(2026, 3, 9, 6, 15, 5)}},
        {"America/New_York",
         QDate(2026, 10, 31),
         QTime(1, 30),
         {utc(2026, 10, 31, 5, 30), utc(2026, 11, 1, 5, 30), utc(2026, 11, 2, 6, 30)}},
        {"Australia/Lord_Howe",
         QDate(2026, 10, 3),
         QTime(2, 10),
         {utc(2026, 10, 2, 15, 40), utc(2026, 10, 3, 15, 30), utc(2026, 10, 4, 15, 10)}},
        {"Australia/Lord_Howe",
         QDate(2026, 4, 4),
         QTime(1, 45),
         {utc(2026, 4, 3, 14, 45), utc(2026, 4, 4, 14, 45), utc(2026, 4, 5, 15, 15)}},
        // 30 December 2011 never came there: its run is at the first moment of the 31st.
        {"Pacific/Apia",
         QDate(2011, 12, 29),
         QTime(12, 0),
         {utc(2011, 12, 29, 22, 0), utc(2011, 12, 30, 10, 0), utc(2011, 12, 30, 22, 0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.firstDay.toString(Qt::ISODate).toStdString());
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid());
        clock.current = QDateTime(c.firstDay, QTime(0, 0), zone);
        DailyRepeat daily(path(), clock);
        daily.start(amateur(), c.firstDay, c.time);
        for (const QDateTime& run : c.runs) {
            EXPECT_EQ(daily.dueMoment().toUTC(), run);
            // A tick a second before is not due; the one at the moment takes the run.
            pass(run.addSecs(-1).toTimeZone(zone));
            EXPECT_GT(daily.dueMoment(), clock.current);
            pass(run.toTimeZone(zone));
            EXPECT_TRUE(daily.takeRun());
            daily.runEnded(true);
            // Never due again at once, nor at the second showing of a repeated hour.
            EXPECT_GT(daily.dueMoment(), run.addSecs(60 * 60));
        }
    }
}

TEST_F(DailyRepeatTest, ARunThatReachesNoSiteIsTriedAgainThatDayThenLeftForTheNext)
{
    clock.current = at(1, 9, 0);
    DailyRepeat daily(path(), clock);
    daily.start(amateur(), QDate(2026, 1, 1), QTime(12, 0, 5));
    pass(at(1, 12, 0, 5));
    ASSERT_TRUE(daily.takeRun());
    QDateTime tried = clock.current;
    for (const int minutes : DailyRepeat::RetryDelayMinutes) {
        SCOPED_TRACE(minutes);
        EXPECT_TRUE(daily.runEnded(false));
        EXPECT_EQ(daily.dueMoment(), tried.addSecs(minutes * 60));
        pass(daily.dueMoment());
        tried = clock.current;
        ASSERT_TRUE(daily.takeRun());
    }
    EXPECT_EQ(daily.dueTry(), DailyRepeat::Tries);
    // The last try failed too: the day is given up, and the next one starts afresh.
    EXPECT_FALSE(daily.runEnded(false));
    EXPECT_EQ(daily.dueMoment(), at(2, 12, 0, 5));
    EXPECT_EQ(daily.dueTry(), 1);
    EXPECT_FALSE(ScheduleStore(path()).load()->lastRun);

    // A try that reaches the site is the day's run.
    pass(at(2, 12, 0, 5));
    ASSERT_TRUE(daily.takeRun());
    ASSERT_TRUE(daily.runEnded(false));
    pass(daily.dueMoment());
    ASSERT_TRUE(daily.takeRun());
    EXPECT_FALSE(daily.runEnded(true));
    EXPECT_EQ(daily.dueMoment(), at(3, 12, 0, 5));
    EXPECT_EQ(ScheduleStore(path()).load()->lastRun, at(2, 12, 5, 5));
}

TEST_F(DailyRepeatTest, AClockSetWronglyForwardForAMomentDoesNotPutTheNextRunOff)
{
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "then a restart" : "while running");
        clock.current = at(1, 9, 0);
        auto daily = std::make_unique<DailyRepeat>(path(), clock);
        daily->start(amateur(), QDate(2026, 1, 1), QTime(12, 0, 5));
        pass(at(1, 12, 0, 5));
        ASSERT_TRUE(daily->takeRun());
        daily->runEnded(true);

        // Set to a day in the next week for a few seconds: its run comes too soon after the last.
        clock.current = at(8, 12, 0, 5);
        clock.steady += 2000;
        EXPECT_FALSE(daily->takeRun());
        EXPECT_EQ(daily->nextMoment(), at(9, 12, 0, 5));
        clock.current = at(1, 12, 0, 9);
        clock.steady += 2000;
        if (restart) {
            daily = std::make_unique<DailyRepeat>(path(), clock);
            ASSERT_TRUE(daily->resume());
        } else {
            EXPECT_TRUE(daily->followClock());
        }
        EXPECT_EQ(daily->dueMoment(), at(2, 12, 0, 5));
        EXPECT_EQ(ScheduleStore(path()).load()->nextDate, QDate(2026, 1, 2));
    }
    // A first day the user chose a week ahead stays.
    DailyRepeat chosen(path(), clock);
    chosen.start(amateur(), QDate(2026, 1, 8), QTime(12, 0, 5));
    EXPECT_FALSE(chosen.followClock());
    EXPECT_EQ(chosen.dueMoment(), at(8, 12, 0, 5));
}

TEST_F(DailyRepeatTest, ASaveThatFailsIsKnown)
{
    DailyRepeat daily(temp.filePath("no/such/folder/") + QString(300, 'x'), clock);
    EXPECT_FALSE(daily.start(amateur(), QDate(2026, 1, 1), QTime(12, 0, 5)));
    EXPECT_TRUE(daily.storeFailed());
}
