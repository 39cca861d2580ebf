/*
 * Drives the main window's minimise-to-tray behaviour under a real X server. Every test is skipped
 * when QUORVEL_DESKTOP is unset. When it is "tray", only the test that has a notification area
 * runs; any other value runs only the test without one. SetUp shows the window maximised and waits
 * until it is exposed, and the tests then minimise, close and restore it. XdoTool finds the tray
 * panel on screen and sends real mouse clicks to it.
 */
#include "Form1.h"
#include "QuorvelFixture.h"
#include "TrayPresence.h"
#include "XdoTool.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

namespace {
bool withTray()
{
    // The value "tray" means the desktop was started with a notification area; any other non-empty
    // value means it was not.
    return qEnvironmentVariable("QUORVEL_DESKTOP") == QLatin1String("tray");
}
} // namespace

class TrayTest : public QuorvelFixture
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("QUORVEL_DESKTOP").isEmpty())
            GTEST_SKIP() << "needs an X server: run through run-under-xvfb";
        form.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The window is built when the fixture is created, before SetUp runs, so it exists even in
    // tests that are skipped.
    Form1 form{services, downloads()};
};

TEST_F(TrayTest, MinimisingHidesTheWindowBehindTheIconWhichRestoresIt)
{
    if (!withTray())
        GTEST_SKIP() << "run with a notification area";
    // The notification area may appear after the test starts, so its availability is polled rather
    // than read once.
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
    form.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
    QSystemTrayIcon* icon = form.tray()->icon();
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->toolTip(), "Quorvel - Left Click to Maximise");
    // What a scheduled run has to tell comes from the icon.
    form.tray()->notify(QStringLiteral("The scheduled download is done: 2 files were saved."));
    // The balloon is found by its class name among the top-level widgets, since Qt gives it no
    // public type.
    EXPECT_TRUE(QTest::qWaitFor([] {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->inherits("QBalloonTip"))
                return true;
        }
        return false;
    }));
    QPoint onIcon;
    // trayPanelCentre returns a null point until the panel can be found, so it is polled until a
    // position is known.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        onIcon = XdoTool::trayPanelCentre();
        return !onIcon.isNull();
    }));

    // The right button shows the tray menu, the left one brings the window back maximised.
    XdoTool::click(onIcon, 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.menuMain->isVisible(); }));
    // The menu is hidden and the server synced before the left click, so the click reaches the
    // icon rather than closing the popup.
    form.menuMain->hide();
    XdoTool::syncWithServer();
    XdoTool::click(onIcon, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isMaximized(); }));
    EXPECT_FALSE(icon->isVisible());

    // The close box goes to the tray too; only Exit ends the program, leaving no icon.
    form.close();
    // Closing hides the window behind the icon instead of ending the program.
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(icon->isVisible());
    form.actClose->trigger();
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(TrayTest, WithoutANotificationAreaMinimisingKeepsTheWindowReachable)
{
    if (withTray())
        GTEST_SKIP() << "run without a notification area";
    EXPECT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    form.showMinimized();
    // No event marks that a minimise has been refused, so a fixed wait gives the window manager
    // time to act before the window is checked.
    QTest::qWait(300);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(form.tray()->icon()->isVisible());

    form.close();
    // With no icon to return through, closing must leave the window visible.
    EXPECT_TRUE(form.isVisible());
    // open_Click must bring the window back both maximised and active.
    form.open_Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isMaximized() && form.isActiveWindow(); }));
}
