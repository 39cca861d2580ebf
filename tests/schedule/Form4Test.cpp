/*
 * Drives the scheduler window Form4 through the main window Form1, with the clock, the local
 * server and the recorded prompts of DownloadFixture, and checks what the window shows, when an
 * armed schedule fires and what the download then does. The window is reached only through Form1,
 * by Command4 or actPreset. tickAt moves the time of day and the steady time together, then runs
 * the window's timer slot and the scheduler's check by hand, so only a download's end is waited
 * for in real time.
 */
#include "Form4.h"
#include "ArmingCheck.h"
#include "DownloadFixture.h"
#include "EllReg.h"
#include "ExtensionChoice.h"
#include "Form1.h"
#include "Form5.h"
#include "LabelButton.h"
#include "LocalHttpServer.h"
#include "QStringPrinting.h"
#include "QtHttpClient.h"
#include "Scheduler.h"
#include "ScopedHome.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
// The date SetUp puts on the clock, so every "1/1/2026" in the tests is this day written day
// first.
const QDate Today(2026, 1, 1);

QDateTime at(int hour, int minute, int second)
{
    return QDateTime(Today, QTime(hour, minute, second));
}

// Rows come back in ascending order, so a comparison with {1, 30} holds whatever order the rows
// were selected in.
QList<int> selectedRows(const QListWidget* list)
{
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            rows << row;
    }
    return rows;
}

// Picks a day as the user does: turns the calendar to its month and clicks its cell.
void clickDay(QCalendarWidget* calendar, const QDate& day)
{
    calendar->setCurrentPage(day.year(), day.month());
    // The view is found by Qt's own object name for the calendar's table, and the day is clicked
    // in it as a user would click.
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    // The month's days run row by row from the first cell that reads "1"; the cells before it
    // are the day names and the end of the month before.
    const QAbstractItemModel* model = view->model();
    const int columns = model->columnCount();
    int first = 0;
    // The search stops at the first "1", which belongs to the shown month, because the days of the
    // month before that lead the grid run no lower than 28. If no "1" is found, first ends at the
    // cell count and the check below fails.
    while (first < model->rowCount() * columns &&
           model->index(first / columns, first % columns).data().toString() != "1")
        ++first;
    // Example: if "1" is cell 19 and there are 8 columns, 25 December is cell 43, which is row 5,
    // column 3.
    const int cell = first + day.day() - 1;
    ASSERT_LT(cell, model->rowCount() * columns);
    const QModelIndex index = model->index(cell / columns, cell % columns);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}
} // namespace

class Form4Test : public DownloadFixture
{
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        // Noon puts the "12:00:05" that the tests arm five seconds ahead, and puts earlier times
        // of the same day in the past.
        clock.current = at(12, 0, 0);
    }

    // Starts the main window, which loads the scheduler hidden.
    void startMainWindow()
    {
        // The scheduler is not built here; form1->scheduler() stays null until the window is first
        // opened.
        form1 = std::make_unique<Form1>(services, downloads());
        form1->show();
    }

    Form4* openScheduler()
    {
        QTest::mouseClick(form1->Command4, Qt::LeftButton);
        // This may be a window that was hidden earlier or a freshly loaded one, depending on
        // whether the last one was unloaded.
        return form1->scheduler();
    }

    // Chooses files, date and time in the shown scheduler and presses "Set Download Time".
    void setDownload(const QList<int>& rows, const QString& date, const QString& time)
    {
        // The scheduler must already be loaded with openScheduler.
        Form4* scheduler = form1->scheduler();
        // Cleared first so that rows chosen in an earlier call do not join this call's rows.
        scheduler->List1->clearSelection();
        for (int row : rows)
            scheduler->List1->item(row)->setSelected(true);
        scheduler->Text1->setText(date);
        scheduler->Text2->setText(time);
        scheduler->Text3->setText(target());
        // Any question asked here is answered from prompts.answers, in order.
        QTest::mouseClick(scheduler->Command3, Qt::LeftButton);
    }

    // Moves the clock, and real time with it, and lets the window's clock and the schedule
    // check tick once.
    void tickAt(const QDateTime& now)
    {
        // The steady time is only ever moved forward. Ticking at 12:00:05 twice adds 5000 ms, then
        // 0, and moving the time of day back adds nothing.
        clock.steady += std::max<qint64>(0, clock.current.msecsTo(now));
        clock.current = now;
        if (form1->scheduler())
            form1->scheduler()->Timer1_Timer();
        // The schedule check runs whether or not the window exists, so a hidden or unloaded window
        // still fires.
        downloads().scheduler().check();
    }

    bool armed() { return downloads().scheduler().isArmed(); }

    // The object names of the windows on screen.
    static QStringList visibleWindows()
    {
        QStringList names;
        // Object names rather than pointers, so a test can compare them with a fixed list such as
        // {"Dialog"}.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                names << window->objectName();
        }
        return names;
    }

    std::unique_ptr<Form1> form1;
};

// The window is a view of the program's scheduler: it is loaded when first shown, and its clock
// ticks only while it is on screen.
TEST_F(Form4Test, IsLoadedWhenFirstShownAndShownWithWhatItHolds)
{
    startMainWindow();
    // Nothing is loaded until the user opens the window.
    EXPECT_EQ(form1->scheduler(), nullptr);
    QPointer<Form4> scheduler = openScheduler();
    ASSERT_FALSE(scheduler.isNull());
    EXPECT_TRUE(scheduler->isVisible());
    EXPECT_TRUE(scheduler->Timer1->isActive());
    EXPECT_FALSE(armed());
    EXPECT_EQ(scheduler->Label3->text(), "1/1/2026");
    EXPECT_EQ(scheduler->Label4->text(), "12:00:00");
    EXPECT_EQ(scheduler->List1->count(), 32);
    EXPECT_EQ(scheduler->List1->item(31)->text(), "x-comm.txt");
    EXPECT_EQ(scheduler->List1->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(scheduler->cal1->selectedDate(), Today);
    EXPECT_TRUE(scheduler->windowTitle().trimmed().isEmpty());

    // A typed value set before hiding shows whether reopening reuses the window or reloads it.
    scheduler->Text2->setText("13:00");
    scheduler->hide();
    // The timer stops once the window is hidden.
    EXPECT_FALSE(scheduler->Timer1->isActive());
    form1->actPreset->trigger();
    // actPreset shows the same object that was hidden, and it keeps "13:00", so hiding unloads
    // nothing.
    EXPECT_EQ(form1->scheduler(), scheduler);
    EXPECT_TRUE(scheduler->isVisible());
    EXPECT_TRUE(scheduler->Timer1->isActive());
    EXPECT_EQ(scheduler->Text2->text(), "13:00");
}

TEST_F(Form4Test, TakesTheMainWindowsFolderOrTheInstallFolderWhenThatIsEmpty)
{
    ASSERT_TRUE(QDir(temp.path()).mkpath("home"));
    // ScopedHome sets the home folder, so with nothing stored the scheduler falls back to it, with
    // a trailing slash.
    const ScopedHome home(temp.filePath("home"));
    const QString homeFolder = temp.filePath("home") + '/';
    const struct
    {
        const char* name;
        QString installFolder; // empty: nothing stored
        QString atStartUp;
        QString mainFolder; // the main window's box when the scheduler is next loaded
        QString expected;
    } cases[] = {
        {"install folder", "/opt/Ciel", "/opt/Ciel", "", "/opt/Ciel"},
        {"nothing stored", "", homeFolder, "", homeFolder},
        {"main window's folder", "/opt/Ciel", "/opt/Ciel", "/data/tle/", "/data/tle/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings are emptied in every case, so an install folder from an earlier case cannot
        // leak into the "nothing stored" case.
        settings.values.clear();
        if (!c.installFolder.isEmpty())
            settings.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, c.installFolder);
        // Each case replaces form1, and the unique_ptr destroys the previous main window with its
        // scheduler.
        startMainWindow();
        EXPECT_EQ(openScheduler()->Text3->text(), c.atStartUp);

        form1->scheduler()->close(); // unloads: nothing is armed
        // The window deletes itself later, so pending deletions are run now to make scheduler()
        // null before the next load.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(form1->scheduler(), nullptr);
        // The main window's box is read at the next load, and an empty box leaves the start-up
        // folder in its place.
        form1->Text3->setText(c.mainFolder);
        EXPECT_EQ(openScheduler()->Text3->text(), c.expected);
    }
}

TEST_F(Form4Test, AnArmedScheduleFiresOnceAtItsSecondWithItsOwnChoices)
{
    startMainWindow();
    // Row 5 in the main window shows that the main list is left alone until the schedule fires.
    form1->List1->item(5)->setSelected(true);
    Form4* scheduler = openScheduler();
    // A single okcancel confirmation is asked, and the default answer arms the schedule.
    setDownload({1, 30}, "1/1/2026", "12:00:05"); // ".txt Format" as loaded
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "okcancel");
    EXPECT_EQ(prompts.shown[0].title, ArmingCheck::ConfirmTitle);
    EXPECT_TRUE(armed());

    // One second early nothing starts, though Label4 shows the new second.
    tickAt(at(12, 0, 4));
    EXPECT_EQ(scheduler->Label4->text(), "12:00:04");
    EXPECT_TRUE(armed());
    EXPECT_EQ(selectedRows(form1->List1), QList<int>({5})); // left alone until it fires
    EXPECT_FALSE(downloads().session().isRunning());

    QSignalSpy ended(&downloads().session(), &DownloadSession::ended);
    // At the armed second the schedule disarms and starts the session, and the main window takes
    // the scheduler's rows, ".txt" (Check1) and folder.
    tickAt(at(12, 0, 5));
    EXPECT_FALSE(armed());
    EXPECT_TRUE(downloads().session().isRunning());
    EXPECT_EQ(selectedRows(form1->List1), QList<int>({1, 30}));
    EXPECT_TRUE(form1->Check1->isChecked());
    EXPECT_FALSE(form1->Check2->isChecked());
    EXPECT_EQ(form1->Text3->text(), target());
    // The main window shows ".txt" without asking the question that leaving ".tle" asks.
    EXPECT_EQ(prompts.shown.size(), 1);
    ASSERT_TRUE(ended.wait(5000));

    // Ticking at the same second again, and after it, starts nothing more, so the schedule fires
    // only once.
    tickAt(at(12, 0, 5));
    tickAt(at(12, 0, 6));
    EXPECT_FALSE(downloads().session().isRunning());
    // Rows 1 and 30 are fetched as amateur.txt and weather.txt, in row order.
    EXPECT_EQ(server.requests(),
              QStringList({"/NORAD/elements/amateur.txt", "/NORAD/elements/weather.txt"}));
    EXPECT_TRUE(QFile::exists(target() + "amateur.txt"));
    EXPECT_TRUE(QFile::exists(target() + "weather.txt"));
    // The scheduler keeps its choices, to be armed again.
    EXPECT_EQ(selectedRows(scheduler->List1), QList<int>({1, 30}));
    EXPECT_EQ(scheduler->Text1->text(), "1/1/2026");
    EXPECT_EQ(scheduler->Text2->text(), "12:00:05");
    EXPECT_TRUE(scheduler->Check1->isChecked());
}

TEST_F(Form4Test, AScheduledRunAsksNothingAndReportsInTheStatusWindowAlone)
{
    startMainWindow();
    ASSERT_TRUE(form1->Check2->isChecked()); // the main window starts at ".tle"
    Form4* scheduler = openScheduler();
    const struct
    {
        const char* name;
        bool combinedAgreed; // the answer when arming
        QStringList fetched;
    } cases[] = {
        {"with the combined file",
         true,
         {"/NORAD/elements/amateur.txt", "/files/SPACE/ALLDAT.TLE"}},
        {"without it", false, {"/NORAD/elements/amateur.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = server.requests().size();
        // The site answers are forgotten so that the combined-file question is asked again in
        // every case.
        forgetSiteAnswers();
        prompts.shown.clear();
        // Taken in order: the first answers the yes/no question about alldat, and the second
        // answers the arming confirmation.
        prompts.answers = {c.combinedAgreed, true};
        // The clock is put back to noon, because the case before left it at 12:00:05, where arming
        // "12:00:05" would count as already passed.
        clock.current = at(12, 0, 0);
        setDownload({0, 1}, "1/1/2026", "12:00:05"); // "alldat.txt" and "amateur.txt"
        ASSERT_EQ(prompts.shown.size(), 2);
        EXPECT_EQ(prompts.shown[0].kind, "yesno");
        EXPECT_TRUE(prompts.shown[0].text.contains("alldat")) << qPrintable(prompts.shown[0].text);
        EXPECT_EQ(prompts.shown[1].title, ArmingCheck::ConfirmTitle);
        // Both windows are hidden, so the run happens with nothing of the program on screen.
        scheduler->hide();
        form1->hide();

        QSignalSpy ended(&downloads().session(), &DownloadSession::ended);
        tickAt(at(12, 0, 5));
        ASSERT_TRUE(ended.wait(5000));
        // The run adds no prompts to the two asked when arming.
        EXPECT_EQ(prompts.shown.size(), 2);
        EXPECT_EQ(server.requests().mid(before), c.fetched);
        EXPECT_TRUE(form1->Check1->isChecked());
        EXPECT_FALSE(form1->Check2->isChecked());
        EXPECT_TRUE(QFile::exists(target() + "amateur.txt"));
        EXPECT_FALSE(QFile::exists(target() + "amateur.tle"));
        // alldat.txt is fetched, from /files/SPACE/ALLDAT.TLE, only when arming agreed to the
        // combined file.
        EXPECT_EQ(QFile::exists(target() + "alldat.txt"), c.combinedAgreed);
        // What a manual run shows in a message box stands in the report, which stays open.
        const QStringList shown = visibleWindows();
        // Only the status window, named "Dialog", is left on screen.
        EXPECT_EQ(shown, QStringList({"Dialog"}));
        const QString report = statusWindowText();
        EXPECT_TRUE(report.startsWith("Scheduled download, started at 12:00:05 on 1/1/2026"))
            << qPrintable(report);
        EXPECT_EQ(report.contains("Download of alldat.txt completed from"), c.combinedAgreed)
            << qPrintable(report);
        // Removed so that the next case's check of alldat.txt starts from no file.
        QFile::remove(target() + "alldat.txt");
    }
}

TEST_F(Form4Test, FiresAtTheFirstTickAfterTicksWereMissed)
{
    startMainWindow();
    Form4* scheduler = openScheduler();
    // Check2 chooses ".tle", which the main window must still show after the run.
    scheduler->Check2->setChecked(true);
    // "today" is taken as a date, and 12:00 equals the clock's time, which counts as not yet
    // passed.
    setDownload({30}, "today", "12:00");
    // The clock goes back one second, which adds no steady time, and the tick before 12:00 fires
    // nothing.
    tickAt(at(12, 0, 0).addSecs(-1)); // no tick since arming, and none during 12:00
    ASSERT_TRUE(armed());

    // Seven seconds late, the first tick at or after 12:00 still fires.
    tickAt(at(12, 0, 7));
    EXPECT_FALSE(armed());
    EXPECT_TRUE(downloads().session().isRunning());
    EXPECT_TRUE(form1->Check2->isChecked());
    EXPECT_EQ(selectedRows(form1->List1), QList<int>({30}));
}

TEST_F(Form4Test, AScheduleDueDuringTheUsersDownloadRunsWhenThatEnds)
{
    startMainWindow();
    Form4* scheduler = openScheduler();
    setDownload({30}, "1/1/2026", "12:00:05");
    form1->Text3->setText(target());
    form1->List1->item(1)->setSelected(true);
    // The user's download has begun but runs only once the event loop turns, so the session is
    // busy at the due tick.
    form1->Command1_Click(); // the user's own download, under way until the event loop runs

    // Due while busy, the schedule stays armed and leaves the main list's selection as it is.
    tickAt(at(12, 0, 5));
    EXPECT_TRUE(armed());
    EXPECT_EQ(selectedRows(form1->List1), QList<int>({1}));

    bool scheduledRunAtEnd = false;
    // When the user's download ends, this records whether the scheduled run has already started.
    // The || keeps true through the later end signal.
    QObject::connect(&downloads().session(), &DownloadSession::ended, scheduler, [&] {
        scheduledRunAtEnd = scheduledRunAtEnd || downloads().session().isRunning();
    });
    QSignalSpy ended(&downloads().session(), &DownloadSession::ended);
    // The first end is the user's download, and the second, at 536, is the scheduled one.
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_TRUE(scheduledRunAtEnd);
    EXPECT_FALSE(armed());
    ASSERT_TRUE(ended.wait(5000));
    // The user's amateur.txt comes first, then the schedule's weather.txt.
    EXPECT_EQ(server.requests(),
              QStringList({"/NORAD/elements/amateur.txt", "/NORAD/elements/weather.txt"}));
}

TEST_F(Form4Test, EntriesThatCouldNeverFireAreRefusedAndChangeNothing)
{
    startMainWindow();
    Form4* scheduler = openScheduler();
    // A schedule armed before the refusals, so each case can show it survives.
    setDownload({30}, "1/1/2026", "12:30:00");
    ASSERT_TRUE(armed());

    const struct
    {
        QList<int> rows;
        const char* date;
        const char* time;
        const char* saying; // part of the message
    } cases[] = {
        {{30}, "", "12:40:00", "does not have a value in it"},
        {{}, "1/1/2026", "12:40:00", "not selected a file"},
        {{30}, "31/2/2026", "12:40:00", "\"31/2/2026\" is not a real date"},
        {{30}, "2026-01-01", "12:40:00", "day/month/year"},
        {{30}, "1/1/2026", "12:40:5", "\"12:40:5\" is not a time"},
        {{30}, "1/1/2026", "half past", "hours:minutes"},
        {{30}, "1/1/2026", "11:59:59", "already passed"},
        {{30}, "31/12/2025", "13:00", "already passed"},
    };
    for (const auto& c : cases) {
        // Names the case by what was typed, since several cases share a message.
        SCOPED_TRACE(testing::Message() << '"' << c.date << "\" \"" << c.time << '"');
        prompts.shown.clear();
        // Each entry is refused with one "inform" prompt, keeps what was typed, and leaves the
        // earlier schedule armed.
        setDownload(c.rows, c.date, c.time);
        ASSERT_EQ(prompts.shown.size(), 1);
        EXPECT_EQ(prompts.shown[0].kind, "inform");
        EXPECT_EQ(prompts.shown[0].title, "Information Entry Error");
        EXPECT_TRUE(prompts.shown[0].text.contains(c.saying)) << qPrintable(prompts.shown[0].text);
        EXPECT_EQ(scheduler->Text1->text(), c.date);
        EXPECT_EQ(scheduler->Text2->text(), c.time);
        EXPECT_TRUE(armed());
    }
    // The schedule armed before still stands, and fires at its own time.
    tickAt(at(12, 29, 59));
    EXPECT_FALSE(downloads().session().isRunning());
    tickAt(at(12, 30, 0));
    EXPECT_TRUE(downloads().session().isRunning());
}

TEST_F(Form4Test, CancelSetDownloadDisarmsAndEmptiesOnlyDateAndTime)
{
    startMainWindow();
    Form4* scheduler = openScheduler();
    scheduler->Check2->setChecked(true);
    setDownload({1, 30}, "1/1/2026", "12:00:05");

    // Command1 disarms and clears only the date and time; the rows, the ".tle" choice and the
    // folder stay for the next arming.
    QTest::mouseClick(scheduler->Command1, Qt::LeftButton);
    EXPECT_FALSE(armed());
    EXPECT_TRUE(scheduler->Text1->text().isEmpty());
    EXPECT_TRUE(scheduler->Text2->text().isEmpty());
    EXPECT_EQ(selectedRows(scheduler->List1), QList<int>({1, 30}));
    EXPECT_TRUE(scheduler->Check2->isChecked());
    EXPECT_EQ(scheduler->Text3->text(), target());
    // Nothing fires at the time the schedule had before it was cancelled.
    tickAt(at(12, 0, 5));
    EXPECT_FALSE(downloads().session().isRunning());
}

TEST_F(Form4Test, CancelInASecondConfirmationDropsTheFirstSchedule)
{
    startMainWindow();
    openScheduler();
    setDownload({30}, "1/1/2026", "12:00:05");
    ASSERT_TRUE(armed());

    // The second arming's confirmation is answered cancel, and that drops the first schedule too.
    prompts.answers = {false};
    setDownload({30}, "1/1/2026", "12:00:10");
    EXPECT_FALSE(armed());
    // Neither the old second nor the new one starts a run, and the server sees no request.
    tickAt(at(12, 0, 5));
    tickAt(at(12, 0, 10));
    EXPECT_FALSE(downloads().session().isRunning());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(Form4Test, ReturnAndTheCloseBoxHideAnArmedScheduleAndUnloadAnIdleOne)
{
    const struct
    {
        const char* name;
        bool viaReturn;
    } cases[] = {{"Return to main window", true}, {"close box", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startMainWindow();
        // Return and the close box lead to the same test steps; deferred deletes are then run so
        // an unload shows at once in the QPointer.
        const auto leave = [&](Form4* window) {
            if (c.viaReturn)
                QTest::mouseClick(window->Command4, Qt::LeftButton);
            else
                window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        clock.current = at(12, 0, 0);
        QPointer<Form4> scheduler = openScheduler();
        setDownload({30}, "1/1/2026", "12:00:05");
        // A different folder in the main window shows which way of leaving writes the scheduler's
        // folder back.
        form1->Text3->setText("/elsewhere/");

        leave(scheduler);
        // While armed, leaving only hides the window, even after pending deletions have run.
        ASSERT_FALSE(scheduler.isNull());
        EXPECT_FALSE(scheduler->isVisible());
        // Return copies the scheduler's folder into the main window; the close box leaves the main
        // window's folder as it was.
        EXPECT_EQ(form1->Text3->text(), c.viaReturn ? target() : "/elsewhere/");
        // The hidden window's schedule still fires.
        tickAt(at(12, 0, 5));
        EXPECT_TRUE(downloads().session().isRunning());

        // Idle now: leaving unloads, and the next opening loads afresh.
        openScheduler();
        // The schedule has fired, so the window is idle, and the changes made here are lost when
        // leaving unloads it.
        scheduler->Check2->setChecked(true);
        scheduler->Text1->setText("2/1/2026");
        leave(scheduler);
        EXPECT_TRUE(scheduler.isNull());
        // A fresh load shows the defaults. Its folder is target() in both cases, because the run
        // at 12:00:05 wrote it into the main window's box.
        Form4* again = openScheduler();
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(selectedRows(again->List1).isEmpty());
        EXPECT_TRUE(again->Text1->text().isEmpty());
        EXPECT_TRUE(again->Text2->text().isEmpty());
        EXPECT_TRUE(again->Check1->isChecked());
        EXPECT_FALSE(again->Check2->isChecked());
        EXPECT_EQ(again->Text3->text(), target());
        EXPECT_TRUE(again->Timer1->isActive());
        EXPECT_FALSE(armed());
        // The run must end before the next case replaces form1.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !downloads().session().isRunning(); }, 5000));
    }
}

TEST_F(Form4Test, CalendarPicksAndTodayWriteTheDateDayFirst)
{
    startMainWindow();
    Form4* scheduler = openScheduler();
    const struct
    {
        QDate day;
        const char* text;
    } cases[] = {{QDate(2004, 3, 5), "5/3/2004"}, {QDate(2004, 12, 25), "25/12/2004"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        clickDay(scheduler->cal1, c.day);
        EXPECT_EQ(scheduler->Text1->text(), c.text);
        EXPECT_EQ(scheduler->cal1->selectedDate(), c.day);
    }

    // Command2 ("Today") selects the clock's date in the calendar and writes it into the date box.
    QTest::mouseClick(scheduler->Command2, Qt::LeftButton);
    EXPECT_EQ(scheduler->cal1->selectedDate(), Today);
    EXPECT_EQ(scheduler->Text1->text(), "1/1/2026");
}

TEST_F(Form4Test, LeavingTheDateBoxReadsTodayAndMovesTheCalendar)
{
    startMainWindow();
    Form4* scheduler = openScheduler();
    // The window must be active so that moving the focus really makes the date box lose it.
    scheduler->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scheduler));
    const struct
    {
        const char* typed;
        const char* kept;
        QDate calendar;
    } cases[] = {
        {"today", "1/1/2026", Today},
        {"Today", "1/1/2026", Today},
        {"TODAY", "1/1/2026", Today},
        {"25/12/2004", "25/12/2004", QDate(2004, 12, 25)},
        {"next week", "next week", QDate(2004, 3, 5)},
        {"", "", QDate(2004, 3, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The calendar starts each case at 5 March 2004, so text it cannot read leaves the
        // calendar unmoved.
        scheduler->cal1->setSelectedDate(QDate(2004, 3, 5));
        scheduler->Text1->setFocus();
        scheduler->Text1->clear();
        QTest::keyClicks(scheduler->Text1, c.typed);
        // Moving the focus to the time box makes the date box read its text. "today" in any case
        // becomes the clock's date, and other text is kept as typed.
        scheduler->Text2->setFocus();
        EXPECT_EQ(scheduler->Text1->text(), c.kept);
        EXPECT_EQ(scheduler->cal1->selectedDate(), c.calendar);
    }
}

TEST_F(Form4Test, TheFormatPairIsNeverBothCheckedNorBothClear)
{
    startMainWindow();
    Form4* scheduler = openScheduler();
    // Each click: which box, and whether ".txt" is chosen after it.
    const struct
    {
        QCheckBox* box;
        bool txt;
    } clicks[] = {
        {scheduler->Check1, false}, {scheduler->Check1, true},  {scheduler->Check2, false},
        {scheduler->Check2, true},  {scheduler->Check2, false}, {scheduler->Check1, true},
    };
    // Each click flips the format, whichever box is clicked. From ".txt", clicking Check1 gives
    // ".tle", and clicking the checked Check2 gives ".txt" again.
    for (const auto& click : clicks) {
        QTest::mouseClick(click.box, Qt::LeftButton);
        EXPECT_EQ(scheduler->Check1->isChecked(), click.txt);
        EXPECT_EQ(scheduler->Check2->isChecked(), !click.txt);
    }
    // Unlike leaving ".tle" in the main window, changing the format here asks nothing.
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(Form4Test, SelectWritesTheChosenFolderIntoTheSchedulerWhileItIsShown)
{
    const QString chosen = QDir::cleanPath(temp.filePath("target"));
    const QString mainFolder = QDir::cleanPath(temp.filePath("program"));
    startMainWindow();
    form1->Text3->setText(mainFolder);
    Form4* scheduler = openScheduler();
    scheduler->Text3->setText(chosen);

    // Command5 opens the folder chooser Form5 as a child of the main window, loaded with the
    // scheduler's folder.
    QTest::mouseClick(scheduler->Command5, Qt::LeftButton);
    Form5* chooser = form1->findChild<Form5*>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    // Text typed after the chooser opened is overwritten, so the chooser writes back the folder it
    // loaded, not the box's current text.
    scheduler->Text3->setText("typed over");
    QTest::mouseClick(chooser->Label1, Qt::LeftButton); // Set Selection: the folder it loaded
    // cleanPath lets the written folder match whether or not a trailing slash was added.
    EXPECT_EQ(QDir::cleanPath(scheduler->Text3->text()), chosen);
    EXPECT_EQ(form1->Text3->text(), mainFolder);

    // With the scheduler hidden, the main window's box is the one written.
    scheduler->hide();
    // Label6 opens the chooser from the main window; with the scheduler hidden, Set Selection
    // writes into the main window's box.
    QTest::mouseClick(form1->Label6, Qt::LeftButton);
    QTest::mouseClick(chooser->Label1, Qt::LeftButton);
    EXPECT_EQ(QDir::cleanPath(form1->Text3->text()), chosen);
}
