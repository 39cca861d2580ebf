#include "Scheduler.h"

#include "FakeServices.h"
#include "QStringPrinting.h"
#include "ScheduleStore.h"
#include "ScheduledRunner.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {
QDateTime at(int day, int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute, second));
}

ScheduledChoices amateur()
{
    ScheduledChoices choices;
    choices.selected = QList<bool>(32, false);
    choices.selected[1] = true;
    choices.txt = false;
    choices.tle = true;
    choices.folder = QStringLiteral("/data/tle/");
    return choices;
}

// Runs nothing: notes each run the scheduler starts, which then runs until the test ends it.
class RecordingRunner : public ScheduledRunner
{
public:
    struct Run
    {
        ScheduledChoices choices;
        QString heading;
    };

    bool isDownloading() const override { return downloading; }
    void runScheduled(const ScheduledChoices& choices, const QString& heading) override
    {
        runs.append({choices, heading});
        downloading = true;
    }
    void reportScheduled(const QString& line) override { reports << line; }

    bool downloading = false;
    QList<Run> runs;
    QStringList reports;
};
} // namespace

// The program's scheduled download, without a window: arming, firing, the daily rhythm,
// restarts of the program, changes of the clock and the network.
class SchedulerTest : public ::testing::Test
{
protected:
    void SetUp() override { clock.current = at(1, 12, 0, 0); }

    QString storePath() const { return temp.filePath("quorvel.conf"); }

    // The program starts (again), taking up a stored daily schedule.
    void start()
    {
        scheduler.reset();
        scheduler = std::make_unique<Scheduler>(clock, network, storePath(), runner);
        scheduler->resume();
    }

    // The download of amateur.tle at 12:00:05 on 1 January, daily or once.
    void arm(bool daily)
    {
        if (daily)
            scheduler->armDaily(amateur(), QDate(2026, 1, 1), QTime(12, 0, 5));
        else
            scheduler->arm(amateur(), at(1, 12, 0, 5));
    }

    // The time of day and real time move on together to `now`, the schedule checked every
    // few seconds on the way; a run it starts ends at once, having reached the site or not as
    // `siteReachable` says. Whether one ran.
    bool tickAt(const QDateTime& now)
    {
        bool ran = false;
        do {
            const QDateTime step =
                clock.current < now ? std::min(now, clock.current.addSecs(StepSecs)) : now;
            clock.steady += std::max<qint64>(20, clock.current.msecsTo(step));
            clock.current = step;
            ran = checkAndEnd() || ran;
        } while (clock.current < now);
        return ran;
    }

    // The machine sleeps until `now`; the first check is on waking. Whether a run started.
    bool wakeAt(const QDateTime& now)
    {
        clock.steady += clock.current.msecsTo(now);
        clock.current = now;
        return checkAndEnd();
    }

    bool checkAndEnd()
    {
        const qsizetype before = runner.runs.size();
        scheduler->check();
        if (runner.runs.size() == before)
            return false;
        endRun(siteReachable);
        return true;
    }

    void endRun(bool reachedSite)
    {
        runner.downloading = false;
        DownloadOutcome outcome;
        outcome.reachedSite = reachedSite;
        scheduler->downloadEnded(outcome);
    }

    std::optional<RepeatingSchedule> stored() const { return ScheduleStore(storePath()).load(); }

    // How long the scheduler sleeps before its next check; nothing while it does not check.
    std::optional<int> sleepMs() const
    {
        const QTimer* timer = scheduler->findChild<QTimer*>(QStringLiteral("checkTimer"));
        if (!timer || !timer->isActive())
            return std::nullopt;
        return timer->interval();
    }

    static constexpr int StepSecs = 20;

    QTemporaryDir temp;
    ManualClock clock;
    const NetworkStatus* network = nullptr;
    RecordingRunner runner;
    bool siteReachable = true;
    std::unique_ptr<Scheduler> scheduler;
};

// Between checks the program sleeps: until the due moment, never more than a minute while
// armed, and not at all while nothing is.
TEST_F(SchedulerTest, SleepsUntilTheDueMomentCheckingAtLeastEveryMinute)
{
    start();
    EXPECT_EQ(sleepMs(), std::nullopt);
    arm(false);
    EXPECT_EQ(sleepMs(), 5'000);
    clock.current = at(1, 11, 0, 0);
    arm(false);
    EXPECT_EQ(sleepMs(), Scheduler::CoarseCheckMs);
    EXPECT_FALSE(tickAt(at(1, 12, 0, 0)));
    EXPECT_EQ(sleepMs(), 5'000);
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    EXPECT_EQ(sleepMs(), std::nullopt);

    scheduler->armDaily(amateur(), QDate(2026, 1, 2), QTime(12, 0, 5));
    EXPECT_EQ(sleepMs(), Scheduler::CoarseCheckMs);
    scheduler->disarm();
    EXPECT_EQ(sleepMs(), std::nullopt);
}

TEST_F(SchedulerTest, AnArmedRunFiresOnceAtItsSecondWithItsChoices)
{
    start();
    arm(false);
    EXPECT_FALSE(tickAt(at(1, 12, 0, 4)));
    EXPECT_TRUE(scheduler->isArmed());
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    EXPECT_FALSE(scheduler->isArmed());
    ASSERT_EQ(runner.runs.size(), 1);
    EXPECT_EQ(runner.runs[0].choices.selected, amateur().selected);
    EXPECT_TRUE(runner.runs[0].choices.tle);
    EXPECT_EQ(runner.runs[0].choices.folder, "/data/tle/");
    EXPECT_EQ(runner.runs[0].heading, "Scheduled download, started at 12:00:05 on 1/1/2026");
    EXPECT_FALSE(tickAt(at(1, 12, 0, 6)));
    EXPECT_FALSE(tickAt(at(2, 12, 0, 5)));
    // A single run is kept in memory only.
    EXPECT_FALSE(QFile::exists(storePath()));
    start();
    EXPECT_FALSE(scheduler->isArmed());
}

TEST_F(SchedulerTest, FiresAtTheFirstCheckAfterChecksWereMissed)
{
    start();
    arm(false);
    clock.current = at(1, 12, 0, 4); // no check since arming, and none at 12:00:05
    EXPECT_TRUE(wakeAt(at(1, 12, 0, 7)));
    EXPECT_FALSE(scheduler->isArmed());
}

TEST_F(SchedulerTest, ARunDueDuringAnotherDownloadRunsWhenThatEnds)
{
    start();
    arm(false);
    runner.downloading = true; // the user's own download
    clock.current = at(1, 12, 0, 5);
    scheduler->check();
    EXPECT_TRUE(runner.runs.isEmpty());
    EXPECT_TRUE(scheduler->isArmed());
    EXPECT_EQ(sleepMs(), Scheduler::CoarseCheckMs); // the end of that download says when

    endRun(true);
    ASSERT_EQ(runner.runs.size(), 1);
    EXPECT_TRUE(runner.downloading);
    EXPECT_FALSE(scheduler->isArmed());
}

TEST_F(SchedulerTest, ArmingAnewOrDisarmingDropsWhatWasArmed)
{
    start();
    arm(false);
    scheduler->arm(amateur(), at(1, 12, 0, 10));
    EXPECT_FALSE(tickAt(at(1, 12, 0, 9)));
    EXPECT_TRUE(tickAt(at(1, 12, 0, 10)));

    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily" : "once");
        clock.current = at(1, 12, 0, 0);
        arm(daily);
        EXPECT_EQ(stored().has_value(), daily);
        scheduler->disarm();
        EXPECT_FALSE(stored());
        EXPECT_FALSE(tickAt(at(1, 12, 0, 5)));
        start();
        EXPECT_FALSE(scheduler->isArmed());
    }
    EXPECT_EQ(runner.runs.size(), 1);
}

TEST_F(SchedulerTest, RunsEveryDayAtTheSameSecondAndNotBetween)
{
    start();
    QSignalSpy changed(scheduler.get(), &Scheduler::changed);
    arm(true);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->nextMoment(), at(1, 12, 0, 5));

    EXPECT_FALSE(tickAt(at(1, 12, 0, 4)));
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    EXPECT_EQ(scheduler->shownDate(), QDate(2026, 1, 2));
    EXPECT_TRUE(scheduler->isArmed());
    EXPECT_FALSE(changed.isEmpty());
    for (const QDateTime& between : {at(1, 12, 0, 6), at(1, 18, 0, 0), at(2, 12, 0, 4)})
        EXPECT_FALSE(tickAt(between)) << between.toString(Qt::ISODate).toStdString();
    EXPECT_TRUE(tickAt(at(2, 12, 0, 5)));
    EXPECT_EQ(scheduler->shownDate(), QDate(2026, 1, 3));

    ASSERT_EQ(runner.runs.size(), 2);
    EXPECT_EQ(runner.runs[1].choices.selected, amateur().selected);
    EXPECT_TRUE(runner.runs[1].choices.tle);
    // The choices stay; the stored schedule moved on.
    EXPECT_EQ(scheduler->choices().selected, amateur().selected);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->nextMoment(), at(3, 12, 0, 5));
    EXPECT_EQ(stored()->lastRun, at(2, 12, 0, 5));
}

TEST_F(SchedulerTest, ARunMissedWhileNotRunningIsMadeUpOnceShortlyAfterStart)
{
    start();
    arm(true);
    scheduler.reset(); // the program ends before 12:00:05
    clock.current = at(1, 15, 0, 0);
    start();
    EXPECT_EQ(scheduler->shownDate(), QDate(2026, 1, 2));
    EXPECT_FALSE(tickAt(at(1, 15, 0, 59)));
    EXPECT_TRUE(tickAt(at(1, 15, 1, 0)));
    EXPECT_EQ(scheduler->shownDate(), QDate(2026, 1, 2));

    clock.current = at(1, 15, 5, 0);
    start();
    EXPECT_FALSE(tickAt(at(1, 15, 6, 0)));
    EXPECT_FALSE(tickAt(at(2, 12, 0, 4)));
    EXPECT_TRUE(tickAt(at(2, 12, 0, 5)));
    EXPECT_EQ(runner.runs.size(), 2);
}

TEST_F(SchedulerTest, NoChangeOfTheClockRunsItTwiceWithinTwoHours)
{
    const struct
    {
        const char* name;
        QDateTime clockSetTo; // right after the run at 12:00:05 on the 1st
        bool restart;
        QDateTime nextRun;
    } cases[] = {
        {"set back an hour", at(1, 11, 0, 5), false, at(2, 12, 0, 5)},
        {"set back an hour, then a restart", at(1, 11, 0, 5), true, at(2, 12, 0, 5)},
        // The next day's run comes a minute later in real time: it is left out.
        {"set forward to the next day's run", at(2, 12, 0, 4), false, at(3, 12, 0, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = runner.runs.size();
        clock.current = at(1, 12, 0, 0);
        start();
        arm(true);
        ASSERT_TRUE(tickAt(at(1, 12, 0, 5)));

        clock.current = c.clockSetTo;
        clock.steady += 1000;
        if (c.restart)
            start();
        for (QDateTime now = c.clockSetTo.addSecs(1); now < c.clockSetTo.addSecs(3 * 60 * 60);
             now = now.addSecs(15 * 60))
            EXPECT_FALSE(tickAt(now)) << now.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(scheduler->shownDate(), c.nextRun.date());
        EXPECT_FALSE(tickAt(c.nextRun.addSecs(-1)));
        EXPECT_TRUE(tickAt(c.nextRun));
        EXPECT_EQ(runner.runs.size(), before + 2);
        scheduler->disarm();
    }
}

TEST_F(SchedulerTest, ARunThatFindsNoConnectionTriesAgainThatDay)
{
    start();
    arm(true);
    siteReachable = false;
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    ASSERT_EQ(runner.reports.size(), 1);
    EXPECT_TRUE(runner.reports[0].contains("tries again at 12:05:05 on 1/1/2026 (try 2 of 4)"))
        << qPrintable(runner.reports[0]);
    EXPECT_FALSE(tickAt(at(1, 12, 5, 4)));
    EXPECT_TRUE(tickAt(at(1, 12, 5, 5)));
    EXPECT_EQ(runner.runs.last().heading,
              "Scheduled download, started at 12:05:05 on 1/1/2026, try 2 of 4");
    EXPECT_TRUE(runner.reports.last().contains("tries again at 12:20:05"))
        << qPrintable(runner.reports.last());

    siteReachable = true;
    EXPECT_TRUE(tickAt(at(1, 12, 20, 5)));
    EXPECT_EQ(runner.runs.size(), 3);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->lastRun, at(1, 12, 20, 5));
    // The day's run is done: the next is the next day's.
    EXPECT_FALSE(tickAt(at(2, 12, 0, 4)));
    EXPECT_TRUE(tickAt(at(2, 12, 0, 5)));
    EXPECT_EQ(runner.runs.size(), 4);
}

TEST_F(SchedulerTest, ARunThatFellDueDuringASuspendWaitsForTheNetwork)
{
    const struct
    {
        const char* name;
        bool hasNetworkWord;
        int backAfterSecs; // after waking, the network is up, or the wait without word ends
    } cases[] = {
        {"the desktop says when the network is back", true, 20},
        {"nothing says", false, int(ResumeWatch::NetworkWaitMs / 1000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeNetworkStatus status;
        network = c.hasNetworkWord ? &status : nullptr;
        clock.current = at(1, 12, 0, 0);
        start();
        arm(true);
        EXPECT_FALSE(tickAt(at(1, 12, 0, 2)));
        status.isReachable = false;
        // Asleep over the daily time: on waking the run is due, but waits, looking again
        // every few seconds.
        const QDateTime woken = at(1, 14, 0, 0);
        EXPECT_FALSE(wakeAt(woken));
        EXPECT_EQ(sleepMs(), Scheduler::HoldingCheckMs);
        EXPECT_FALSE(tickAt(woken.addSecs(c.backAfterSecs - 1)));
        status.isReachable = true;
        EXPECT_TRUE(tickAt(woken.addSecs(c.backAfterSecs)));
        EXPECT_EQ(scheduler->shownDate(), QDate(2026, 1, 2));
        scheduler->disarm();
    }
}
