#include "TrayPresence.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// A start with the desktop, whose notification area comes up after quorvel, or never.
TEST(TrayPresenceTest, AStartWithTheDesktopWaitsForTheNotificationArea)
{
    for (const bool areaInTime : {true, false}) {
        SCOPED_TRACE(areaInTime ? "the area comes up in time" : "it comes up late");
        QWidget window;
        QMenu menu;
        bool areaUp = false;
        TrayPresence tray(
            &window, &menu, [] {}, [&] { return areaUp; });
        tray.startInTray(areaInTime ? 10'000 : 600);
        QTest::qWait(200);
        EXPECT_FALSE(window.isVisible()); // nothing on the task bar while it waits
        if (!areaInTime) {
            // The wait is over: the window is minimised, so it can be reached all the same.
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }, 2000));
            EXPECT_FALSE(tray.icon()->isVisible());
        }
        areaUp = true;
        EXPECT_TRUE(QTest::qWaitFor([&] { return tray.icon()->isVisible(); },
                                    TrayPresence::LateLookIntervalMs + 1000));
        EXPECT_FALSE(window.isVisible());
    }
}
