#include "DownloadFixture.h"
#include "Form1.h"
#include "Form4.h"
#include "QStringPrinting.h"
#include "Scheduler.h"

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
#include <memory>

namespace {
QDateTime at(int day, int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute, second));
}
} // namespace

// The scheduler window with "Repeat every day": what it shows of a daily schedule, across
// restarts of the program. The schedule's own rhythm is the Scheduler's, tested without windows.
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
        restartDownloads();
        form1 = std::make_unique<Form1>(services, downloads());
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

    // The time of day and real time move on together to `now`, where the schedule is checked;
    // a download it starts is waited for. Whether one ran.
    bool tickAt(const QDateTime& now)
    {
        clock.steady += std::max<qint64>(20, clock.current.msecsTo(now));
        clock.current = now;
        downloads().scheduler().check();
        if (!downloads().session().isRunning())
            return false;
        QSignalSpy ended(&downloads().session(), &DownloadSession::ended);
        EXPECT_TRUE(ended.wait(5000));
        return true;
    }

    bool armed() { return downloads().scheduler().isArmed(); }

    // Whether the scheduler shows amateur.txt, and only that, selected.
    bool showsAmateurOnly() const
    {
        return scheduler()->List1->selectedItems().size() == 1 &&
               scheduler()->List1->item(1)->isSelected();
    }

    std::unique_ptr<Form1> form1;
};

TEST_F(Form4DailyTest, AStoredScheduleIsArmedAtStartAndShownInTheScheduler)
{
    start();
    arm(true);
    clock.current = at(1, 12, 0, 1);
    start();
    EXPECT_FALSE(form1->isVisible());
    EXPECT_EQ(scheduler(), nullptr); // armed without its window
    EXPECT_TRUE(armed());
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
    // The window follows the schedule to its next day, and keeps its choices.
    EXPECT_EQ(scheduler()->Text1->text(), "2/1/2026");
    EXPECT_TRUE(showsAmateurOnly());
    EXPECT_TRUE(scheduler()->Check3->isChecked());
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
    EXPECT_FALSE(armed());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), cut);
}

TEST_F(Form4DailyTest, ASaveThatFailsIsSaidInTheScheduler)
{
    services.ownSettingsFile = temp.filePath(QString(300, 'x'));
    start();
    arm(true);
    EXPECT_TRUE(armed());
    EXPECT_TRUE(scheduler()->Label10->text().contains("could not be saved"))
        << qPrintable(scheduler()->Label10->text());
    EXPECT_TRUE(tickAt(at(1, 12, 0, 5)));
    EXPECT_FALSE(scheduler()->Label10->text().isEmpty());
}
