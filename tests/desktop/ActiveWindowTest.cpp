// The windows that open over the main window, on a real window manager, as a user opens them:
// each becomes the active window and stays so until the user acts again, and the program
// sleeps meanwhile. A key kept down a moment too long, which the X server then repeats, acts
// once: its repeats neither act in the window it opened nor send the keyboard back.
#include "ActivationWatch.h"
#include "Dialog.h"
#include "DownloadFixture.h"
#include "EllReg.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Form6.h"
#include "HtmlView.h"
#include "LabelButton.h"
#include "ProcessorTime.h"
#include "QStringPrinting.h"
#include "QtProcessLauncher.h"
#include "ReferenceDatabase.h"
#include "ShownWindow.h"
#include "XdoTool.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
constexpr int WaitMs = 20000;
// Longer than the X server waits before it repeats a key held down.
constexpr int HoldMs = 1500;
constexpr int QuietMs = 3000;
// What an idle program may use of the processor in QuietMs: a caret blinking, a clock ticking.
constexpr double IdleSeconds = 0.1;
constexpr int Amateur = 1;
constexpr int Stations = 26;
const QString Iss = QStringLiteral("25544 ISS (ZARYA)");
const QString EditorTitle = QStringLiteral("^Satellite Reference Entry Window$");

// The X window of a window of this program while it shows, else empty.
QString shownId(const QWidget* window)
{
    return window && window->isVisible() ? QString::number(window->winId()) : QString();
}

QPoint centreOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Lets the program run for a while, waking for nothing but its own events.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

class ActiveWindowTest : public DownloadFixture
{
protected:
    // How the user opens a window, and which it is.
    struct Opening
    {
        const char* name;
        // Input through the X server; it may leave `held` down.
        std::function<void()> open;
        // The key the user keeps down after the window has opened, or none.
        QString held;
        // The window's X window once it shows, else empty.
        std::function<QString()> window;
    };

    void SetUp() override
    {
        if (qEnvironmentVariable("QUORVEL_DESKTOP").isEmpty())
            GTEST_SKIP() << "needs an X server: run through run-under-xvfb";
        DownloadFixture::SetUp();
        const QDir built(QStringLiteral(QUORVEL_PROGRAM_DIR));
        const QDir lists(services.programFolder.file("text files for tle"));
        ASSERT_TRUE(lists.mkpath("."));
        const QDir installed(built.filePath("text files for tle"));
        for (const QString& name : installed.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(installed.filePath(name), lists.filePath(name)));
        // The real notes editor, started as the user starts it from the satellite list.
        ASSERT_TRUE(QFile::copy(built.filePath("Ostrel"), services.programFolder.file("Ostrel")));
        services.launcher = &processes;
        // The sky-chart program's folder, whose element sets the breakdown reads.
        const QString ciel = temp.filePath("Ciel");
        ASSERT_TRUE(QDir().mkpath(ciel + "/cat/satellites"));
        ASSERT_TRUE(QFile::copy(QUORVEL_TEST_DATA "/tle/stations.txt",
                                ciel + "/cat/satellites/stations.tle"));
        settings.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, ciel);

        form = std::make_unique<Form1>(services, downloads());
        form->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), WaitMs));
    }

    void TearDown() override
    {
        // Never a key left down for whatever runs next on this X server.
        for (const char* key : {"Return", "Escape", "alt+s"})
            XdoTool::keyUp(QLatin1String(key));
        for (const QString& window : XdoTool::windowsNamed(EditorTitle)) {
            if (const int pid = XdoTool::processOf(window); pid > 0)
                ::kill(pid, SIGTERM);
        }
    }

    QString mainWindow() const { return QString::number(form->winId()); }

    // The window opens and becomes the active one, also while the key that opened it is held
    // down, and stays active with the program idle, until the user acts again.
    void expectOpensAndStays(const Opening& opening)
    {
        SCOPED_TRACE(opening.name);
        ASSERT_EQ(XdoTool::activeWindow(), mainWindow());
        ActivationWatch watch;
        opening.open();
        QString window;
        const bool opened = QTest::qWaitFor(
            [&] {
                window = opening.window();
                return !window.isEmpty() && watch.windows().contains(window);
            },
            WaitMs);
        if (!opening.held.isEmpty()) {
            QTest::qWait(HoldMs);
            XdoTool::keyUp(opening.held);
        }
        ASSERT_TRUE(opened) << "the window did not become the active one";
        expectQuiet(watch, window);
    }

    // Nothing but `window` became active since the watch began, it still is, and neither this
    // program nor the one that shows it uses the processor while no one touches them.
    void expectQuiet(ActivationWatch& watch, const QString& window)
    {
        const qint64 shower = XdoTool::processOf(window);
        const qint64 self = QCoreApplication::applicationPid();
        const double selfBefore = processorSeconds(self);
        const double showerBefore = processorSeconds(shower);
        idle(QuietMs);
        EXPECT_LT(processorSeconds(self) - selfBefore, IdleSeconds);
        if (shower != self) {
            EXPECT_LT(processorSeconds(shower) - showerBefore, IdleSeconds);
        }
        EXPECT_EQ(watch.changes(), QStringList{window});
        EXPECT_EQ(XdoTool::activeWindow(), window);
    }

    // Escape closes the active window, and the main window takes the keyboard back.
    void closeWithEscape()
    {
        XdoTool::key(QStringLiteral("Escape"));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return XdoTool::activeWindow() == mainWindow(); }, WaitMs));
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), WaitMs));
    }

    void clickRow(QListWidget* list, int row, int button = 1)
    {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        XdoTool::click(list->viewport()->mapToGlobal(list->visualItemRect(item).center()), button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item->isSelected(); }));
    }

    int satelliteRow(const QString& entry) const
    {
        for (int row = 0; row < form->List2->count(); ++row) {
            if (form->List2->item(row)->text().trimmed() == entry)
                return row;
        }
        return -1;
    }

    // A menu of the main window, open, and the click on one of its entries.
    static void clickMenuEntry(QMenu* menu, QAction* entry)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, WaitMs));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, WaitMs));
        XdoTool::click(menu->mapToGlobal(menu->actionGeometry(entry).center()));
    }

    QtProcessLauncher processes;
    std::unique_ptr<Form1> form;
};

TEST_F(ActiveWindowTest, TheSearchResultsStayActiveAndHandBackEveryHitSelected)
{
    // Enter in the search box, held: the results open once and keep the keyboard.
    ASSERT_NO_FATAL_FAILURE(expectOpensAndStays({"search results, Enter held",
                                                 [&] {
                                                     XdoTool::click(centreOf(form->Text2));
                                                     XdoTool::type(QStringLiteral("noaa"));
                                                     XdoTool::keyDown(QStringLiteral("Return"));
                                                 },
                                                 QStringLiteral("Return"),
                                                 [] { return shownId(shownWindow<Form2>()); }}));
    Form2* results = shownWindow<Form2>();
    ASSERT_NE(results, nullptr);
    const int hits = results->List1->count();
    ASSERT_GT(hits, 40);

    // A note on every satellite found.
    ReferenceDatabase database(services.programFolder.path());
    QStringList notes;
    const QRegularExpression satellite(QStringLiteral("^(\\d{5}) "));
    for (int row = 0; row < hits; ++row) {
        const QString text = results->List1->item(row)->text();
        const QString line = text.mid(text.indexOf(QLatin1String("txt")) + 3).trimmed();
        const QRegularExpressionMatch number = satellite.match(line);
        const QString note = QStringLiteral("Noted about ") + number.captured(1);
        if (number.hasMatch() && !notes.contains(note)) {
            ASSERT_TRUE(database.AppendRecord(line, note + "\r\n").ok()) << line.toStdString();
            notes << note;
        }
    }
    ASSERT_GT(notes.size(), 15);

    // Ctrl+A in the results list selects every hit; "Return to main window" hands them back,
    // the information page shows their notes, and the main window takes the keyboard again and
    // keeps it.
    XdoTool::key(QStringLiteral("ctrl+a"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return results->List1->selectedItems().size() == hits; }))
        << results->List1->selectedItems().size() << " of " << hits << " selected";
    ActivationWatch watch;
    XdoTool::click(centreOf(results->Command1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return XdoTool::activeWindow() == mainWindow(); }, WaitMs));
    const auto pageShowsEveryNote = [&] {
        const QString page = form->wb1->toPlainText();
        return std::all_of(notes.cbegin(), notes.cend(),
                           [&](const QString& note) { return page.contains(note); });
    };
    EXPECT_TRUE(QTest::qWaitFor(pageShowsEveryNote, WaitMs))
        << form->wb1->toPlainText().toStdString();
    expectQuiet(watch, mainWindow());
}

TEST_F(ActiveWindowTest, EachWindowOverTheMainWindowStaysActiveWhileTheProgramIdles)
{
    // F1 opens the Help menu, whose entries show the information window.
    const auto fromHelpMenu = [&](QAction* entry) {
        return [&, entry] {
            XdoTool::key(QStringLiteral("F1"));
            clickMenuEntry(form->menuHelp, entry);
        };
    };
    const auto information = [] { return shownId(shownWindow<Form3>()); };
    const Opening openings[] = {
        {"folder window, Enter held on \"Click to Select\"",
         [&] {
             XdoTool::click(centreOf(form->Text3));
             XdoTool::key(QStringLiteral("Tab"));
             ASSERT_TRUE(QTest::qWaitFor([&] { return form->Label6->hasFocus(); }));
             XdoTool::keyDown(QStringLiteral("Return"));
         },
         QStringLiteral("Return"), [] { return shownId(shownWindow<Form5>()); }},
        {"scheduler", [&] { XdoTool::click(centreOf(form->Command4)); }, QString(),
         [&] { return shownId(form->scheduler()); }},
        {"folder window, Alt+S held", [] { XdoTool::keyDown(QStringLiteral("alt+s")); },
         QStringLiteral("alt+s"), [] { return shownId(shownWindow<Form5>()); }},
        {"About", fromHelpMenu(form->actAbout), QString(), information},
        {"History", fromHelpMenu(form->actHistory), QString(), information},
        {"Readme", fromHelpMenu(form->actReadme), QString(), information},
        {"TLE breakdown",
         [&] {
             clickRow(form->List1, Stations);
             clickRow(form->List2, satelliteRow(Iss));
             clickRow(form->List2, satelliteRow(Iss), 3);
             clickMenuEntry(form->menuDetailslist, form->actTLEShow);
         },
         QString(), [] { return shownId(shownWindow<Form6>()); }},
        {"status window of a download",
         [&] {
             form->Text3->setText(target());
             clickRow(form->List1, Amateur);
             XdoTool::click(centreOf(form->Command1));
         },
         QString(),
         [] {
             // Once the download is over: while it runs, the program works.
             const Dialog* status = shownWindow<Dialog>();
             return status && status->OKButton->isEnabled() ? shownId(status) : QString();
         }},
    };
    for (const Opening& opening : openings) {
        ASSERT_NO_FATAL_FAILURE(expectOpensAndStays(opening));
        ASSERT_NO_FATAL_FAILURE(closeWithEscape());
    }
}

TEST_F(ActiveWindowTest, EscapeHeldInTheSatelliteListStartsTheNotesEditorOnceAndLeavesItOpen)
{
    clickRow(form->List1, Stations);
    clickRow(form->List2, satelliteRow(Iss));
    ASSERT_NO_FATAL_FAILURE(expectOpensAndStays(
        {"notes editor, Escape held", [] { XdoTool::keyDown(QStringLiteral("Escape")); },
         QStringLiteral("Escape"), [] { return XdoTool::windowsNamed(EditorTitle).value(0); }}));
    EXPECT_EQ(XdoTool::windowsNamed(EditorTitle).size(), 1);
    // Its own Escape closes it, and the keyboard comes back to quorvel's main window.
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
    EXPECT_TRUE(XdoTool::windowsNamed(EditorTitle).isEmpty());
}
