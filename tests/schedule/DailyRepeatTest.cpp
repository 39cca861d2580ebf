#include "DailyRepeat.h"

#include "FakeServices.h"
#include "QStringPrinting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute, second));
}

ScheduledChoices amateur()
{
    ScheduledChoices choices;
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
    daily.start(amateur(), at(1, 12, 0, 5));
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
        DailyRepeat(path(), clock).start(amateur(), at(2, 12, 0, 5));
        clock.current = c.startedAt;
        DailyRepeat daily(path(), clock);
        EXPECT_EQ(daily.resume(), c.armedFor);
        EXPECT_TRUE(daily.isOn());
        EXPECT_EQ(daily.shownDate(), c.shown);
    }
    ScheduleStore(path()).remove();
    EXPECT_FALSE(DailyRepeat(path(), clock).resume());
}
