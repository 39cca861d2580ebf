#include "ArmingCheck.h"
#include "DownloadFixture.h"
#include "Form1.h"
#include "Form4.h"
#include "QStringPrinting.h"
#include "ResumeWatch.h"
#include "ScheduleStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {
QDateTime at(int day, int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute, second));
}
} // namespace

// The scheduler with "Repeat every day": runs, restarts of the program and changes of the clock.
class Form4DailyTest : public DownloadFixture
{
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        clock.current = at(1, 12, 0, 0);
    }

    // The program starts (again) as it does without the desktop: the main window stays hidden
    // behind the splash.
    void start()
    {
        form1.reset();
        form1 = std::make_unique<Form1>(services);
        form1->resumeStoredSchedule();
    }

    Form4* scheduler() const { return form1->scheduler(); }

    // Arms the download of amateur.txt at 12:00:05 on 1 January in the scheduler.
    void arm(bool daily)
    {
        form1->show();
        form1->actPreset->trigger();
        scheduler()->List1->item(1)->setSelected(true);
        scheduler()->Check2->setChecked(true);
        scheduler()->Check3->setChecked(daily);
        scheduler()->Text1->setText("1/1/2026");
        scheduler()->Text2->setText("12:00:05");
        scheduler()->Text3->setText(target());
        QTest::mouseClick(scheduler()->Command3, Qt::LeftButton);
    }

    // The time of day and real time move on together to `now`, the schedule checked every
    // few seconds on the way, as its timer does; a download it starts is waited for. Whether
    // one ran.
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
        scheduler()->Timer2_Timer();
        if (!form1->isDownloading())
            return false;
        QSignalSpy ended(form1.get(), &Form1::downloadEnded);
        EXPECT_TRUE(ended.wait(5000));
        return true;
    }

    static constexpr int StepSecs = 20;

    std::optional<RepeatingSchedule> stored() const
    {
        return ScheduleStore(services.ownSettingsFile).load();
    }

    // Whether the scheduler shows amateur.txt, and only that, selected.
    bool showsAmateurOnly() const
    {
        return scheduler()->List1->selectedItems().size() == 1 &&
               scheduler()->List1->item(1)->isSelected();
    }

    std::unique_ptr<Form1> form1;
};

TEST_F(Form4DailyTest, RunsEveryDayAtTheSameSecondAndNotBetween)
{
    start();
    arm(true);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].text.contains("every day")) << qPrintable(prompts.shown[0].text);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->nextMoment(), at(1, 12, 0, 5));

    EXPECT_FALSE(tickAt(at(1, 12, 0, 4)));
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    EXPECT_EQ(scheduler()->Text1->text(), "2/1/2026");
    EXPECT_TRUE(scheduler()->Timer2->isActive());
    for (const QDateTime& between : {at(1, 12, 0, 6), at(1, 18, 0, 0), at(2, 12, 0, 4)})
        EXPECT_FALSE(tickAt(between)) << between.toString(Qt::ISODate).toStdString();
    EXPECT_TRUE(tickAt(at(2, 12, 0, 5)));
    EXPECT_EQ(scheduler()->Text1->text(), "3/1/2026");

    EXPECT_EQ(server.requests(),
              QStringList({"/NORAD/elements/amateur.txt", "/NORAD/elements/amateur.txt"}));
    EXPECT_TRUE(QFile::exists(target() + "amateur.tle"));
    // The scheduler keeps its choices; the stored schedule moved on with it.
    EXPECT_TRUE(showsAmateurOnly());
    EXPECT_TRUE(scheduler()->Check2->isChecked());
    EXPECT_TRUE(scheduler()->Check3->isChecked());
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->nextMoment(), at(3, 12, 0, 5));
    EXPECT_EQ(stored()->lastRun, at(2, 12, 0, 5));
}

TEST_F(Form4DailyTest, WithTheBoxClearItRunsOnceAndKeepsNothing)
{
    start();
    arm(false);
    EXPECT_FALSE(prompts.shown[0].text.contains("every day"));
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    EXPECT_FALSE(scheduler()->Timer2->isActive());
    EXPECT_EQ(scheduler()->Text1->text(), "1/1/2026");
    EXPECT_FALSE(tickAt(at(2, 12, 0, 5)));
    EXPECT_FALSE(QFile::exists(services.ownSettingsFile));

    start();
    EXPECT_EQ(scheduler(), nullptr); // nothing to take up: the window is not even loaded
}

TEST_F(Form4DailyTest, CancellingEndsTheRepeatAndRemovesTheStoredSchedule)
{
    for (const bool inConfirmation : {false, true}) {
        SCOPED_TRACE(inConfirmation ? "Cancel in a new confirmation" : "Cancel Set Download");
        clock.current = at(1, 12, 0, 0);
        start();
        arm(true);
        ASSERT_TRUE(stored());
        if (inConfirmation) {
            prompts.answers = {false};
            QTest::mouseClick(scheduler()->Command3, Qt::LeftButton);
        } else {
            QTest::mouseClick(scheduler()->Command1, Qt::LeftButton);
        }
        EXPECT_FALSE(stored());
        EXPECT_FALSE(tickAt(at(1, 12, 0, 5)));
        start();
        EXPECT_EQ(scheduler(), nullptr);
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(Form4DailyTest, AStoredScheduleIsArmedAtStartAndShownInTheScheduler)
{
    start();
    arm(true);
    clock.current = at(1, 12, 0, 1);
    start();
    ASSERT_NE(scheduler(), nullptr);
    EXPECT_FALSE(form1->isVisible());
    EXPECT_FALSE(scheduler()->isVisible());
    EXPECT_TRUE(scheduler()->Timer2->isActive());
    EXPECT_EQ(prompts.shown.size(), 1); // taken up silently

    form1->actPreset->trigger();
    EXPECT_TRUE(showsAmateurOnly());
    EXPECT_TRUE(scheduler()->Check2->isChecked());
    EXPECT_FALSE(scheduler()->Check1->isChecked());
    EXPECT_EQ(scheduler()->Text3->text(), target());
    EXPECT_EQ(scheduler()->Text1->text(), "1/1/2026");
    EXPECT_EQ(scheduler()->Text2->text(), "12:00:05");
    EXPECT_TRUE(scheduler()->Check3->isChecked());
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    EXPECT_EQ(form1->Text3->text(), target());
}

TEST_F(Form4DailyTest, ARunMissedWhileNotRunningIsMadeUpOnceShortlyAfterStart)
{
    start();
    arm(true);
    form1.reset(); // the program ends before 12:00:05
    clock.current = at(1, 15, 0, 0);
    start();
    EXPECT_EQ(scheduler()->Text1->text(), "2/1/2026");
    EXPECT_FALSE(tickAt(at(1, 15, 0, 59)));
    EXPECT_TRUE(tickAt(at(1, 15, 1, 0)));
    EXPECT_EQ(scheduler()->Text1->text(), "2/1/2026");

    clock.current = at(1, 15, 5, 0);
    start();
    EXPECT_FALSE(tickAt(at(1, 15, 6, 0)));
    EXPECT_FALSE(tickAt(at(2, 12, 0, 4)));
    EXPECT_TRUE(tickAt(at(2, 12, 0, 5)));
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(Form4DailyTest, NoChangeOfTheClockRunsItTwiceWithinTwoHours)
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
        const qsizetype before = server.requests().size();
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
        EXPECT_EQ(scheduler()->Text1->text(), c.nextRun.toString("d/M/yyyy"));
        EXPECT_FALSE(tickAt(c.nextRun.addSecs(-1)));
        EXPECT_TRUE(tickAt(c.nextRun));
        EXPECT_EQ(server.requests().size(), before + 2);
        QTest::mouseClick(scheduler()->Command1, Qt::LeftButton);
    }
}

TEST_F(Form4DailyTest, ARunThatFindsNoConnectionTriesAgainThatDay)
{
    // Nothing listens where the site's address points until the test starts a server there.
    const QString nowhere = LocalHttpServer::addressWhereNothingListens();
    services.config.categoryAddress = nowhere + "/NORAD/elements/{file}";
    start();
    arm(true);
    form1->hide();
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    EXPECT_TRUE(statusWindowText().contains("tries again at 12:05:05 on 1/1/2026 (try 2 of 4)"))
        << qPrintable(statusWindowText());
    EXPECT_FALSE(tickAt(at(1, 12, 5, 4)));
    EXPECT_TRUE(tickAt(at(1, 12, 5, 5)));
    EXPECT_TRUE(
        statusWindowText().startsWith("Scheduled download, started at 12:05:05 on 1/1/2026, "
                                      "try 2 of 4"))
        << qPrintable(statusWindowText());
    EXPECT_TRUE(statusWindowText().contains("tries again at 12:20:05"))
        << qPrintable(statusWindowText());

    LocalHttpServer site{QStringLiteral(QUORVEL_TEST_DATA "/tle")};
    ASSERT_TRUE(site.listen(quint16(QUrl(nowhere).port())));
    EXPECT_TRUE(tickAt(at(1, 12, 20, 5)));
    EXPECT_EQ(site.requests(), QStringList({"/NORAD/elements/amateur.txt"}));
    EXPECT_TRUE(QFile::exists(target() + "amateur.tle"));
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->lastRun, at(1, 12, 20, 5));
    // The day's run is done: the next is the next day's.
    EXPECT_FALSE(tickAt(at(2, 12, 0, 4)));
    EXPECT_TRUE(tickAt(at(2, 12, 0, 5)));
    EXPECT_EQ(site.requests().size(), 2);
}

TEST_F(Form4DailyTest, ARunThatFellDueDuringASuspendWaitsForTheNetwork)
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
        FakeNetworkStatus network;
        services.network = c.hasNetworkWord ? &network : nullptr;
        clock.current = at(1, 12, 0, 0);
        start();
        arm(true);
        EXPECT_FALSE(tickAt(at(1, 12, 0, 2)));
        network.isReachable = false;
        // Asleep over the daily time: on waking the run is due, but waits.
        const QDateTime woken = at(1, 14, 0, 0);
        EXPECT_FALSE(wakeAt(woken));
        EXPECT_FALSE(tickAt(woken.addSecs(c.backAfterSecs - 1)));
        network.isReachable = true;
        EXPECT_TRUE(tickAt(woken.addSecs(c.backAfterSecs)));
        EXPECT_EQ(scheduler()->Text1->text(), "2/1/2026");
        QTest::mouseClick(scheduler()->Command1, Qt::LeftButton);
    }
}

TEST_F(Form4DailyTest, AStoredScheduleThatCannotBeTakenUpIsReportedOnceAndLeftAsItIs)
{
    QDir().mkpath(QFileInfo(services.ownSettingsFile).absolutePath());
    QFile file(services.ownSettingsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray cut = "[RepeatingSchedule]\nFiles=amateur.txt\nFol";
    file.write(cut);
    file.close();
    start();
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].text.contains(services.ownSettingsFile))
        << qPrintable(prompts.shown[0].text);
    EXPECT_TRUE(prompts.shown[0].text.contains("Format")) << qPrintable(prompts.shown[0].text);
    EXPECT_EQ(scheduler(), nullptr);
    // Opening the scheduler says nothing more, and the file stays as it was.
    form1->show();
    form1->actPreset->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_FALSE(scheduler()->Timer2->isActive());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), cut);
}

TEST_F(Form4DailyTest, ASaveThatFailsIsSaidInTheScheduler)
{
    services.ownSettingsFile = temp.filePath(QString(300, 'x'));
    start();
    arm(true);
    EXPECT_TRUE(scheduler()->Timer2->isActive());
    EXPECT_TRUE(scheduler()->Label10->text().contains("could not be saved"))
        << qPrintable(scheduler()->Label10->text());
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    EXPECT_FALSE(scheduler()->Label10->text().isEmpty());
}
