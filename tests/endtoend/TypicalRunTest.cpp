// The suite's typical run on a real X server with a window manager and a notification area, as
// a user goes through it: quorvel opens from the splash, downloads two category files from a
// local server into the sky-chart program's folder, makes their satellite lists anew from them
// and lists their satellites with their notes, breaks one set down and starts the real Ostrel,
// whose note quorvel then shows; the real picker and mervane, as a user who keeps the lists by
// hand runs them, make the same lists of the downloads where quorvel saved them, which quorvel
// lists and searches; at the end quorvel goes to the tray, comes back and is ended from the tray
// menu.
//
// quorvel runs in this process, made as its main() makes it, so the test can read what its
// windows show; every input reaches it through the X server. The other three programs run as
// processes of their own from the laid-out program folder.
#include "Dialog.h"
#include "Form1.h"
#include "Form2.h"
#include "Form6.h"
#include "HtmlView.h"
#include "QStringPrinting.h"
#include "QuorvelProgram.h"
#include "ReferenceDatabase.h"
#include "ScopedHome.h"
#include "ShownWindow.h"
#include "TrayPresence.h"
#include "Twips.h"
#include "XdoTool.h"
#include "openwin.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {
constexpr int WaitMs = 20000;
const QString Tle = QStringLiteral(QUORVEL_TEST_DATA "/tle");
const QString Iss = QStringLiteral("25544 ISS (ZARYA)");
const QString Oscar7 = QStringLiteral("07530 OSCAR 7 (AO-7)");
constexpr int Amateur = 1;
constexpr int Weather = 30;

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QPoint centreOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}
} // namespace

class TypicalRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("QUORVEL_DESKTOP") != QLatin1String("tray"))
            GTEST_SKIP() << "needs an X server with a notification area: run-under-xvfb tray";
        ASSERT_TRUE(temp.isValid());
        // The user's own folders: settings in ~/.config, the page in ~/.cache.
        home = std::make_unique<ScopedHome>(temp.filePath("home"));
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CACHE_HOME");
        ASSERT_NO_FATAL_FAILURE(layOutProgramFolder());
        ASSERT_NO_FATAL_FAILURE(startServer());
        ASSERT_NO_FATAL_FAILURE(installSkyChartProgram());
        ASSERT_TRUE(writeBytes(program.filePath("quorvel.ini"),
                               "[download]\nCategoryAddress=" + serverAddress.toUtf8() +
                                   "/NORAD/elements/gp.php?GROUP={category}&FORMAT=tle\n"));
        // A note the user made earlier.
        ASSERT_TRUE(ReferenceDatabase(program.path()).AppendRecord(Iss, "Crewed station\r\n").ok());
        quorvel = std::make_unique<QuorvelProgram>(ProgramFolder(program.path()));
    }

    // Every process the test started ends with it.
    void TearDown() override
    {
        for (QProcess* process : {&server, &picker, &mervane}) {
            process->kill();
            process->waitForFinished();
        }
        for (const QString& window :
             XdoTool::windowsNamed(QStringLiteral("^Satellite Reference Entry Window$"))) {
            if (const int pid = XdoTool::processOf(window); pid > 0)
                ::kill(pid, SIGTERM);
        }
    }

    // The four programs and the installed satellite lists, side by side as an install has them.
    // The amateur list is out of date: it ends at the ISS.
    void layOutProgramFolder()
    {
        ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("program/text files for tle")));
        program.setPath(temp.filePath(QStringLiteral("program")));
        const QDir built(QStringLiteral(QUORVEL_PROGRAM_DIR));
        for (const char* name : {"quorvel", "Ostrel", "picker", "mervane"})
            ASSERT_TRUE(QFile::copy(built.filePath(name), program.filePath(name))) << name;
        const QDir lists(built.filePath(QStringLiteral("text files for tle")));
        for (const QString& name : lists.entryList(QDir::Files)) {
            ASSERT_TRUE(
                QFile::copy(lists.filePath(name),
                            program.filePath(QStringLiteral("text files for tle/") + name)));
        }
        const QString amateur = program.filePath(QStringLiteral("text files for tle/amateur.txt"));
        const QByteArray installed = readBytes(amateur);
        const qsizetype issEnd = installed.indexOf("\r\n", installed.indexOf(Iss.toLatin1())) + 2;
        ASSERT_GT(issEnd, 1);
        ASSERT_TRUE(QFile::remove(amateur));
        ASSERT_TRUE(writeBytes(amateur, installed.first(issEnd)));
    }

    void startServer()
    {
        server.start(QStringLiteral(SERVE_FOLDER_PROGRAM), {Tle});
        ASSERT_TRUE(server.waitForReadyRead(WaitMs)) << "the local server did not start";
        serverAddress = QString::fromLatin1(server.readLine().trimmed());
        ASSERT_TRUE(serverAddress.startsWith(QLatin1String("http://127.0.0.1:")));
    }

    // The sky-chart program's settings name its install folder, whose cat/satellites/ folder
    // takes the downloads.
    void installSkyChartProgram()
    {
        skyChart = temp.filePath(QStringLiteral("ciel"));
        ASSERT_TRUE(QDir().mkpath(skyChart + QStringLiteral("/cat/satellites")));
        ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("home/.config/Astro_PC"))));
        ASSERT_TRUE(writeBytes(temp.filePath(QStringLiteral("home/.config/Astro_PC/Ciel.conf")),
                               "[General]\nInstall_Dir=" + skyChart.toUtf8() + "\n"));
    }

    Form1& form() { return quorvel->mainWindow(); }

    void minimise()
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form(), WaitMs));
        const QString window = QString::number(form().winId());
        XdoTool::activate(window);
        XdoTool::run({QStringLiteral("windowminimize"), window});
    }
    QString satellites(const QString& name) const { return skyChart + "/cat/satellites/" + name; }

    void clickRow(QListWidget* list, int row, const QString& holding = {}, int button = 1)
    {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        XdoTool::click(list->viewport()->mapToGlobal(list->visualItemRect(item).center()), button,
                       holding);
    }

    int rowOf(QListWidget* list, const QString& entry) const
    {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().trimmed() == entry)
                return row;
        }
        return -1;
    }

    // Selects the satellite alone in the satellite list with a click.
    void clickSatellite(const QString& entry)
    {
        const int row = rowOf(form().List2, entry);
        ASSERT_GE(row, 0) << entry.toStdString();
        clickRow(form().List2, row);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return form().List2->selectedItems().size() == 1 &&
                   form().List2->item(row)->isSelected();
        }));
    }

    bool pageShows(const QString& text)
    {
        return QTest::qWaitFor([&] { return form().wb1->toPlainText().contains(text); }, WaitMs);
    }

    // A program of the folder, started by the user, and its window once it shows.
    QString startTool(QProcess& process, const QString& name, const QString& title)
    {
        process.setWorkingDirectory(program.path());
        process.start(program.filePath(name), {});
        QString window;
        const bool shown = QTest::qWaitFor(
            [&] {
                const QStringList found = XdoTool::windowsNamed(title);
                window = found.isEmpty() ? QString() : found.first();
                return !window.isEmpty();
            },
            WaitMs);
        return shown ? window : QString();
    }

    // A click on a button of another program's window, at its place in twips.
    void clickButtonAt(const QString& window, int left, int top, int width, int height)
    {
        XdoTool::activate(window);
        XdoTool::clickInWindow(window, {Twips::toPixels(left + width / 2, &form()),
                                        Twips::toPixels(top + height / 2, &form())});
    }

    // Acknowledges the message box the tool shows when its work is done, then closes the tool
    // as its user does. Each key waits for the window it is meant for: a Return that came
    // before the box would go to the tool, and the Alt+F4 after it would close the box.
    void acknowledgeAndClose(QProcess& process, const QString& window)
    {
        QString box;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QString active = XdoTool::activeWindow();
                box = active != window && XdoTool::windowsOf(process.processId()).contains(active)
                          ? active
                          : QString();
                return !box.isEmpty();
            },
            WaitMs))
            << "the tool's message box did not become active";
        XdoTool::key(QStringLiteral("Return"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !XdoTool::windowsOf(process.processId()).contains(box); }, WaitMs))
            << "the tool's message box stayed open";
        XdoTool::activate(window);
        ASSERT_EQ(XdoTool::activeWindow(), window);
        XdoTool::key(QStringLiteral("alt+F4"));
        EXPECT_TRUE(process.waitForFinished(WaitMs));
    }

    QTemporaryDir temp;
    std::unique_ptr<ScopedHome> home;
    QDir program;
    QString skyChart;
    QProcess server;
    QString serverAddress;
    QProcess picker;
    QProcess mervane;
    std::unique_ptr<QuorvelProgram> quorvel;
};

TEST_F(TypicalRunTest, FromDownloadThroughNotesAndNewListsToTheTray)
{
    // 1. The splash, then the main window with the 32 files and the sky-chart program's folder.
    quorvel->start({});
    openwin* splash = form().splash();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash, WaitMs));
    EXPECT_FALSE(form().isVisible());
    XdoTool::click(centreOf(splash->Command1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().isVisible() && !splash->isVisible(); }));
    // Clicks land where Qt places the lists only once the window manager has put it there.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form(), WaitMs));
    EXPECT_EQ(form().List1->count(), 32);
    EXPECT_EQ(form().Text3->text(), skyChart);

    // 2. Download "amateur.txt" and "weather.txt" as ".tle" files into cat/satellites.
    clickRow(form().List1, Amateur);
    clickRow(form().List1, Weather, QStringLiteral("ctrl"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().List1->selectedItems().size() == 2; }));
    XdoTool::click(centreOf(form().Command1));
    Dialog* status = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            status = shownWindow<Dialog>();
            return status && status->Text3->toPlainText().contains(
                                 QLatin1String("All selected downloads completed"));
        },
        WaitMs));
    // A person's run gives its report the keyboard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(status, WaitMs));
    const QString report = status->Text3->toPlainText();
    for (const char* name : {"amateur", "weather"}) {
        EXPECT_TRUE(report.contains(QStringLiteral("File download to ") + satellites(name) +
                                    QStringLiteral(".tle complete. File size: ")))
            << report.toStdString();
        EXPECT_EQ(readBytes(satellites(name) + ".tle"), readBytes(Tle + "/" + name + ".txt"));
        EXPECT_FALSE(QFile::exists(satellites(name) + ".txt"));
    }
    XdoTool::click(centreOf(status->OKButton));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownWindow<Dialog>(); }));

    // 3. The lists follow the download: the satellite list of the two categories, made anew
    // from the files just written (114 amateur, 46 weather satellites), with its count.
    const QString amateurList = program.filePath(QStringLiteral("text files for tle/amateur.txt"));
    EXPECT_EQ(form().Label3->text(), "Number of Satellites In Selected TLE Files: 160");
    ASSERT_GE(rowOf(form().List2, Iss), 0);
    const QByteArray followed = readBytes(amateurList);
    EXPECT_TRUE(followed.endsWith("43131 PICSAT                  \r\n"));

    // 4. A satellite's notes on the information page.
    ASSERT_NO_FATAL_FAILURE(clickSatellite(Iss));
    EXPECT_TRUE(pageShows(QStringLiteral("Crewed station")));
    EXPECT_EQ(form().Label1->text(), "Information displayed for 1 satellite");
    const QString page = temp.filePath(QStringLiteral("home/.cache/quorvel/satoutput.html"));
    EXPECT_TRUE(readBytes(page).contains("Crewed station<br>"));

    // 5. Right click, "Show TLE Breakdown": the set from amateur.tle in the breakdown window.
    clickRow(form().List2, rowOf(form().List2, Iss), {}, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().menuDetailslist->isVisible(); }));
    QMenu* menu = form().menuDetailslist;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, WaitMs));
    XdoTool::click(menu->mapToGlobal(menu->actionGeometry(form().actTLEShow).center()));
    Form6* breakdown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        breakdown = shownWindow<Form6>();
        return breakdown != nullptr;
    }));
    const QString shown = breakdown->Label1->text();
    EXPECT_TRUE(shown.contains(
        QLatin1String("1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("Catalog No.: 25544"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("Checksum of line 1: valid"))) << shown.toStdString();
    // The user takes the text elsewhere through the clipboard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(breakdown, WaitMs));
    XdoTool::key(QStringLiteral("ctrl+a"));
    XdoTool::key(QStringLiteral("ctrl+c"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::clipboard()->text() == breakdown->Label1->text(); }));
    XdoTool::click(centreOf(breakdown->Command1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownWindow<Form6>(); }));

    // 6. A satellite without notes: the page says how notes come in. Escape starts Ostrel with
    // the selected name; the note added there shows in quorvel.
    ASSERT_NO_FATAL_FAILURE(clickSatellite(Oscar7));
    EXPECT_TRUE(pageShows(QStringLiteral("No notes are stored on this selection.")));
    EXPECT_EQ(form().Label1->text(), "");
    XdoTool::key(QStringLiteral("Escape"));
    QString editor;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList found =
                XdoTool::windowsNamed(QStringLiteral("^Satellite Reference Entry Window$"));
            editor = found.isEmpty() ? QString() : found.first();
            return !editor.isEmpty();
        },
        WaitMs))
        << "Ostrel's entry window did not open";
    XdoTool::activate(editor);
    XdoTool::type(QStringLiteral("Oldest amateur satellite still heard"));
    XdoTool::key(QStringLiteral("ctrl+Return"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return readBytes(program.filePath("lookup.dat")).contains(Oscar7.toLatin1()); },
        WaitMs));
    XdoTool::activate(editor);
    XdoTool::key(QStringLiteral("Escape"));
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return XdoTool::windowsNamed(QStringLiteral("^Satellite Reference Entry Window$"))
                .isEmpty();
        },
        WaitMs));
    ASSERT_NO_FATAL_FAILURE(clickSatellite(Iss));
    ASSERT_NO_FATAL_FAILURE(clickSatellite(Oscar7));
    EXPECT_TRUE(pageShows(QStringLiteral("Oldest amateur satellite still heard")));

    // The companion tools, as a user who keeps the lists by hand runs them: picker reads the
    // downloaded ".tle" files where quorvel saved them...
    const QString pickerWindow = startTool(picker, "picker", QStringLiteral("^Picker$"));
    ASSERT_FALSE(pickerWindow.isEmpty()) << "picker did not open";
    clickButtonAt(pickerWindow, 240, 120, 1215, 495);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(program.filePath("weather2.tle")); }, WaitMs));
    ASSERT_NO_FATAL_FAILURE(acknowledgeAndClose(picker, pickerWindow));
    EXPECT_FALSE(QFile::exists(program.filePath("amateur.tle")));
    EXPECT_TRUE(readBytes(program.filePath("amateur2.tle"))
                    .startsWith("07530 OSCAR 7 (AO-7)          \r\n"));

    // ...and mervane makes the satellite lists of the pick files, keeping the lists' titles.
    const QString mervaneWindow = startTool(mervane, "mervane", QStringLiteral("^Title Transfer$"));
    ASSERT_FALSE(mervaneWindow.isEmpty()) << "mervane did not open";
    // "Show Titles", then "Transfer Titles", which the titles enable: mervane takes the second
    // click only after it has handled the first, as the X server hands them over in order.
    clickButtonAt(mervaneWindow, 1320, 6840, 1455, 255);
    clickButtonAt(mervaneWindow, 1320, 7080, 1455, 255);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !QFile::exists(program.filePath("weather2.tle")); }, WaitMs));
    ASSERT_NO_FATAL_FAILURE(acknowledgeAndClose(mervane, mervaneWindow));
    EXPECT_TRUE(readBytes(amateurList)
                    .startsWith("\r\r\namateur.txt - amateur radio satellites\r\n"
                                "07530 OSCAR 7 (AO-7)          \r\n"));
    EXPECT_TRUE(readBytes(amateurList).endsWith("43131 PICSAT                  \r\n"));
    // The very list quorvel made after the download.
    EXPECT_EQ(readBytes(amateurList), followed);

    // quorvel lists the lists at the next selection, and searches them.
    clickRow(form().List1, Amateur);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().List1->selectedItems().size() == 1; }));
    // Every set of the file, "2015-049G" among them.
    EXPECT_EQ(form().Label3->text(), "Number of Satellites In Selected TLE Files: 114");
    XdoTool::click(centreOf(form().Text2));
    // The last satellite of the new amateur list; the combined file's list has it too.
    XdoTool::type(QStringLiteral("PICSAT"));
    XdoTool::key(QStringLiteral("Return"));
    Form2* results = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            results = shownWindow<Form2>();
            return results && results->List1->count() == 2;
        },
        WaitMs));
    EXPECT_EQ(results->List1->item(1)->text().trimmed(), "amateur.txt 43131 PICSAT");
    EXPECT_EQ(results->List1->item(1)->data(Qt::UserRole).toInt(), Amateur);
    results->close();

    // The tray: minimised, the window waits behind the icon, which brings it back; Exit from
    // the tray menu ends the program and takes the icon away.
    ASSERT_NO_FATAL_FAILURE(minimise());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form().isVisible(); }, WaitMs));
    QSystemTrayIcon* icon = form().tray()->icon();
    EXPECT_TRUE(icon->isVisible());
    QPoint onIcon;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            onIcon = XdoTool::trayPanelCentre();
            return !onIcon.isNull();
        },
        WaitMs));
    XdoTool::click(onIcon);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().isVisible() && form().isMaximized(); }));
    EXPECT_FALSE(icon->isVisible());

    ASSERT_NO_FATAL_FAILURE(minimise());
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon->isVisible(); }, WaitMs));
    // Qt shows the icon before the notification area has taken it in again: a click before
    // that lands on an empty panel.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            onIcon = XdoTool::trayPanelCentre();
            return !onIcon.isNull();
        },
        WaitMs));
    QSignalSpy ended(&form(), &Form1::programEnded);
    XdoTool::click(onIcon, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().menuMain->isVisible(); }, WaitMs));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form().menuMain, WaitMs));
    XdoTool::click(
        form().menuMain->mapToGlobal(form().menuMain->actionGeometry(form().actClose).center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }));
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_TRUE(QTest::qWaitFor([] { return XdoTool::trayPanelCentre().isNull(); }, WaitMs));
}
