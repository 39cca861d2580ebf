#include "Scheduler.h"

#include "DownloadFixture.h"
#include "DownloadPrompts.h"
#include "DownloadSession.h"
#include "DownloadStatus.h"
#include "FiringGuard.h"
#include "QStringPrinting.h"
#include "ScheduleStore.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {
QDateTime at(int day, int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute, second));
}

DownloadChoices amateur(const QString& folder)
{
    DownloadChoices choices;
    choices.selected = QList<bool>(32, false);
    choices.selected[1] = true;
    choices.extension = FileExtension::Tle;
    choices.folder = folder;
    return choices;
}

// The report of each run as it was written, without a window.
class RecordingStatus : public DownloadStatus
{
public:
    void show(Focus) override {}
    void setText(const QString& value) override { text = value; }
    void append(const QString& value) override { text += value; }
    void showEnd() override {}
    void close() override {}

    QString text;
};
} // namespace

// The program's scheduled download, without a window: arming, firing, the daily rhythm,
// restarts of the program, changes of the clock and the network. Its runs are real downloads
// from a local server.
class SchedulerTest : public DownloadFixture
{
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        clock.current = at(1, 12, 0, 0);
        siteAddress = services.config.categoryAddress;
        QObject::connect(&session, &DownloadSession::started, &session,
                         [this](const DownloadChoices& choices, DownloadStarter starter) {
                             if (starter == DownloadStarter::Schedule)
                                 runs << choices;
                         });
    }

    QString storePath() const { return temp.filePath("quorvel.conf"); }

    // The program starts (again), taking up a stored daily schedule.
    void start()
    {
        scheduler.reset();
        scheduler = std::make_unique<Scheduler>(clock, network, storePath(), session);
        scheduler->resume();
    }

    // The download of amateur.tle at 12:00:05 on 1 January, daily or once.
    void arm(bool daily)
    {
        if (daily)
            scheduler->armDaily(amateur(target()), QDate(2026, 1, 1), QTime(12, 0, 5));
        else
            scheduler->arm(amateur(target()), at(1, 12, 0, 5));
    }

    // Whether the site can be reached: where it cannot, nothing listens at its address.
    void siteReachable(bool reachable)
    {
        services.config.categoryAddress =
            reachable ? siteAddress
                      : LocalHttpServer::addressWhereNothingListens() + "/NORAD/elements/{file}";
    }

    // The time of day and real time move on together to `now`, the schedule checked every
    // few seconds on the way; a run it starts is waited for. Whether one ran.
    bool tickAt(const QDateTime& now)
    {
        bool ran = false;
        do {
            const QDateTime step =
                clock.current < now ? std::min(now, clock.current.addSecs(StepSecs)) : now;
            clock.steady += std::max<qint64>(20, clock.current.msecsTo(step));
            clock.current = step;
            ran = checkAndWait() || ran;
        } while (clock.current < now);
        return ran;
    }

    // The machine sleeps until `now`; the first check is on waking. Whether a run started.
    bool wakeAt(const QDateTime& now)
    {
        clock.steady += clock.current.msecsTo(now);
        clock.current = now;
        return checkAndWait();
    }

    bool checkAndWait()
    {
        scheduler->check();
        if (!session.isRunning())
            return false;
        QSignalSpy ended(&session, &DownloadSession::ended);
        EXPECT_TRUE(ended.wait(5000));
        return true;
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

    RecordingStatus status;
    DownloadSession session{services, status};
    DownloadPrompts asker{session, prompts, QString()};
    const NetworkStatus* network = nullptr;
    QString siteAddress;
    // The choices of each scheduled run, in order.
    QList<DownloadChoices> runs;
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

    scheduler->armDaily(amateur(target()), QDate(2026, 1, 2), QTime(12, 0, 5));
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
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].selected, amateur(target()).selected);
    EXPECT_EQ(runs[0].extension, FileExtension::Tle);
    EXPECT_EQ(runs[0].folder, target());
    EXPECT_TRUE(status.text.startsWith("Scheduled download, started at 12:00:05 on 1/1/2026\r\n"))
        << qPrintable(status.text);
    EXPECT_EQ(server.requests(), QStringList({"/NORAD/elements/amateur.txt"}));
    EXPECT_TRUE(QFile::exists(target() + "amateur.tle"));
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
    DownloadChoices own = amateur(target());
    own.selected = QList<bool>(32, false);
    own.selected[30] = true;
    // The user's own download, under way until the event loop runs.
    ASSERT_TRUE(session.start(own, DownloadStarter::Person));
    clock.current = at(1, 12, 0, 5);
    scheduler->check();
    EXPECT_TRUE(runs.isEmpty());
    EXPECT_TRUE(scheduler->isArmed());
    EXPECT_EQ(sleepMs(), Scheduler::CoarseCheckMs); // the end of that download says when

    QSignalSpy ended(&session, &DownloadSession::ended);
    ASSERT_TRUE(ended.wait(5000));
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(session.isRunning());
    EXPECT_FALSE(scheduler->isArmed());
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(server.requests(),
              QStringList({"/NORAD/elements/weather.txt", "/NORAD/elements/amateur.txt"}));
}

TEST_F(SchedulerTest, ArmingAnewOrDisarmingDropsWhatWasArmed)
{
    start();
    arm(false);
    scheduler->arm(amateur(target()), at(1, 12, 0, 10));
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
    EXPECT_EQ(runs.size(), 1);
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

    EXPECT_EQ(server.requests(),
              QStringList({"/NORAD/elements/amateur.txt", "/NORAD/elements/amateur.txt"}));
    EXPECT_TRUE(QFile::exists(target() + "amateur.tle"));
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[1].selected, amateur(target()).selected);
    EXPECT_EQ(runs[1].extension, FileExtension::Tle);
    // The choices stay; the stored schedule moved on.
    EXPECT_EQ(scheduler->choices().selected, amateur(target()).selected);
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
    EXPECT_EQ(runs.size(), 2);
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
        const qsizetype before = runs.size();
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
        EXPECT_EQ(runs.size(), before + 2);
        scheduler->disarm();
    }
}

TEST_F(SchedulerTest, ARunThatFindsNoConnectionTriesAgainThatDay)
{
    start();
    arm(true);
    siteReachable(false);
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    EXPECT_TRUE(status.text.contains("tries again at 12:05:05 on 1/1/2026 (try 2 of 4)"))
        << qPrintable(status.text);
    EXPECT_FALSE(tickAt(at(1, 12, 5, 4)));
    EXPECT_TRUE(tickAt(at(1, 12, 5, 5)));
    EXPECT_TRUE(
        status.text.startsWith("Scheduled download, started at 12:05:05 on 1/1/2026, try 2 of 4"))
        << qPrintable(status.text);
    EXPECT_TRUE(status.text.contains("tries again at 12:20:05")) << qPrintable(status.text);

    siteReachable(true);
    EXPECT_TRUE(tickAt(at(1, 12, 20, 5)));
    EXPECT_EQ(server.requests(), QStringList({"/NORAD/elements/amateur.txt"}));
    EXPECT_TRUE(QFile::exists(target() + "amateur.tle"));
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->lastRun, at(1, 12, 20, 5));
    // The day's run is done: the next is the next day's.
    EXPECT_FALSE(tickAt(at(2, 12, 0, 4)));
    EXPECT_TRUE(tickAt(at(2, 12, 0, 5)));
    EXPECT_EQ(server.requests().size(), 2);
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

// Whatever the program ends in, a restart takes up what was pending: a try still to come at
// its time (at once when that has passed), a run missed while it was not running a minute
// after the start, nothing when the day's run is done. The schedule's folder, which holds a
// character outside the Basic Multilingual Plane, survives each restart.
TEST_F(SchedulerTest, ARestartTakesUpWhatWasPending)
{
    const struct
    {
        const char* name;
        bool ranBeforeQuitting; // at 12:00:05
        bool siteReachable;     // for that run
        QDateTime restartAt;
        QDateTime nextRun; // after the restart
        const char* heading;
    } cases[] = {
        {"a retry pending, before its time", true, false, at(1, 12, 2, 0), at(1, 12, 5, 5),
         "Scheduled download, started at 12:05:05 on 1/1/2026, try 2 of 4"},
        {"a retry pending, after its time", true, false, at(1, 12, 30, 0), at(1, 12, 30, 0),
         "Scheduled download, started at 12:30:00 on 1/1/2026, try 2 of 4"},
        {"a run missed", false, true, at(1, 15, 0, 0), at(1, 15, 1, 0),
         "Scheduled download, started at 15:01:00 on 1/1/2026"},
        {"the day's run done", true, true, at(1, 12, 10, 0), at(2, 12, 0, 5),
         "Scheduled download, started at 12:00:05 on 2/1/2026"},
    };
    const QString folder = temp.filePath(QStringLiteral("\U0001F6F0 sats")) + '/';
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(storePath());
        clock.current = at(1, 12, 0, 0);
        start();
        scheduler->armDaily(amateur(folder), QDate(2026, 1, 1), QTime(12, 0, 5));
        siteReachable(c.siteReachable);
        if (c.ranBeforeQuitting) {
            EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
        }
        if (!c.siteReachable) {
            EXPECT_TRUE(scheduler->waitingText().contains("tries again at 12:05:05 on 1/1/2026"))
                << qPrintable(scheduler->waitingText());
        }
        scheduler.reset(); // the program ends

        siteReachable(true);
        clock.steady += 1000;
        clock.current = c.restartAt;
        start();
        EXPECT_EQ(scheduler->choices().folder, folder);
        ASSERT_TRUE(stored());
        // The day counts as done only once a run reached the site.
        EXPECT_EQ(stored()->lastRun.has_value(), c.ranBeforeQuitting && c.siteReachable);
        if (c.nextRun > c.restartAt) {
            EXPECT_FALSE(tickAt(c.nextRun.addSecs(-1)));
        }
        QFile::remove(folder + "amateur.tle");
        EXPECT_TRUE(tickAt(c.nextRun));
        EXPECT_TRUE(status.text.startsWith(c.heading)) << qPrintable(status.text);
        EXPECT_TRUE(QFile::exists(folder + "amateur.tle"));
        EXPECT_TRUE(scheduler->waitingText().isEmpty()) << qPrintable(scheduler->waitingText());
        scheduler->disarm();
    }
}

// A day's run is done once the site answered, even with an error; a network that is not there,
// or that answers with a sign-in page of its own, leaves it to be tried again.
TEST_F(SchedulerTest, OnlyAnAnswerOfTheSitesCountsTheDayDone)
{
    const struct
    {
        const char* name;
        std::optional<LocalHttpServer::Fault> fault; // none: the site's data
        bool reachable;
        bool dayDone;
    } cases[] = {
        {"the site's data", std::nullopt, true, true},
        {"an error answer of the site's", LocalHttpServer::Fault::NotFound, true, true},
        {"a sign-in page", LocalHttpServer::Fault::HtmlPage, true, false},
        {"no network", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(storePath());
        forgetSiteAnswers();
        server.clearFaults();
        if (c.fault)
            server.setFault("/NORAD/elements/amateur.txt", *c.fault);
        siteReachable(c.reachable);
        clock.current = at(1, 12, 0, 0);
        clock.steady += FiringGuard::GapMs;
        start();
        arm(true);
        EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
        ASSERT_TRUE(stored());
        EXPECT_EQ(stored()->lastRun.has_value(), c.dayDone);
        EXPECT_EQ(stored()->retryAt.has_value(), !c.dayDone);
        EXPECT_EQ(status.text.contains("tries again at 12:05:05"), !c.dayDone)
            << qPrintable(status.text);
        scheduler->disarm();
    }
}

// After an answer of the site's other than a file, the due run waits out the site's two hours,
// and the tray and the scheduler window say why and until when; then it runs.
TEST_F(SchedulerTest, AnAnswerOtherThanAFileHoldsTheDueRunForTwoHours)
{
    server.setFault("/NORAD/elements/amateur.txt", LocalHttpServer::Fault::Unavailable);
    QSignalSpy ended(&session, &DownloadSession::ended);
    ASSERT_TRUE(session.start(amateur(target()), DownloadStarter::Person));
    ASSERT_TRUE(ended.wait(5000));
    server.clearFaults();
    start();
    arm(false);

    EXPECT_FALSE(tickAt(at(1, 13, 59, 40)));
    EXPECT_TRUE(scheduler->isArmed());
    EXPECT_EQ(scheduler->waitingText(),
              "The site answered HTTP 503 Service Unavailable for amateur.tle at 12:00: the "
              "scheduled download waits until 14:00, since asking it again soon after an error "
              "answer can get this computer's address blocked.");
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(tickAt(at(1, 14, 0, 20)));
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(scheduler->waitingText(), "");
}

// A question left open from a person's download holds up no scheduled run: it is closed as No,
// and the scheduled run's report says so.
TEST_F(SchedulerTest, AQuestionLeftOpenFromAPersonsDownloadHoldsNothingUp)
{
    start();
    arm(false);
    DownloadChoices own = amateur(target());
    own.selected[0] = true; // alldat: the question before the combined file
    prompts.onPrompt = [this] {
        prompts.onPrompt = nullptr;
        // The user has gone; the schedule's moment comes while the question is open.
        clock.current = at(1, 12, 0, 5);
        scheduler->check();
    };
    QSignalSpy ended(&session, &DownloadSession::ended);
    ASSERT_TRUE(session.start(own, DownloadStarter::Person));
    ASSERT_TRUE(ended.wait(5000));
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(ended.wait(5000));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_FALSE(server.requests().contains("/files/SPACE/ALLDAT.TLE"));
    EXPECT_TRUE(status.text.startsWith("Scheduled download, started at 12:00:05 on 1/1/2026\r\n"
                                       "The download before this one was still waiting for an "
                                       "answer to \"You have selected to download the TLE file "
                                       "alldat"))
        << qPrintable(status.text);
    EXPECT_FALSE(scheduler->isArmed());
}

// A download of another quorvel of the user's (the command line's, from a timer) holds the run
// lock: a person's download does not start and says why, and the scheduled one waits for the
// lock, then runs.
TEST_F(SchedulerTest, ADownloadOfAnotherQuorvelHoldsThisOnesBack)
{
    start();
    arm(false);
    QLockFile otherRun(services.answerFolder + ".lock");
    ASSERT_TRUE(QDir().mkpath(services.answerFolder));
    ASSERT_TRUE(otherRun.tryLock(0));

    EXPECT_FALSE(session.start(amateur(target()), DownloadStarter::Person));
    EXPECT_TRUE(status.text.startsWith("Another quorvel download is under way (process "))
        << qPrintable(status.text);
    EXPECT_TRUE(status.text.endsWith("Try again once the other has completed"));
    EXPECT_FALSE(tickAt(at(1, 12, 1, 0)));
    EXPECT_TRUE(scheduler->isArmed());
    EXPECT_TRUE(server.requests().isEmpty());

    otherRun.unlock();
    EXPECT_TRUE(tickAt(at(1, 12, 1, 20)));
    EXPECT_EQ(server.requests(), QStringList({"/NORAD/elements/amateur.txt"}));
}

// Two quorvels that share the schedule file, whatever else they do not share (their runtime
// folders, say), never both run it: the second leaves it to the first while the first runs.
TEST_F(SchedulerTest, TwoQuorvelsSharingTheScheduleFileNeverBothRunIt)
{
    start();
    ASSERT_TRUE(scheduler->armDaily(amateur(target()), QDate(2026, 1, 1), QTime(12, 0, 5)));
    DownloadSession otherSession{services, status};
    auto other = std::make_unique<Scheduler>(clock, network, storePath(), otherSession);
    QString fault;
    EXPECT_FALSE(other->resume(&fault));
    EXPECT_TRUE(fault.contains("another quorvel that is running")) << qPrintable(fault);
    EXPECT_FALSE(other->isArmed());
    QString refusal;
    EXPECT_FALSE(other->armDaily(amateur(target()), QDate(2026, 1, 1), QTime(13, 0), &refusal));
    EXPECT_EQ(refusal, fault);
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    EXPECT_EQ(runs.size(), 1);

    // Once the first has ended, a start takes it up.
    scheduler.reset();
    other = std::make_unique<Scheduler>(clock, network, storePath(), otherSession);
    EXPECT_TRUE(other->resume());
    EXPECT_TRUE(other->isArmed());
}
