#include "Dialog.h"
#include "StatusWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

// The status window on a real window manager: a scheduled run's report comes up beside the
// window the user is typing in and leaves the keyboard there; a person's run takes it.
TEST(StatusFocusTest, AScheduledRunsReportLeavesTheKeyboardWhereItIs)
{
    if (qEnvironmentVariable("QUORVEL_DESKTOP").isEmpty())
        GTEST_SKIP() << "needs an X server: run through run-under-xvfb";
    const struct
    {
        const char* name;
        DownloadStatus::Focus focus;
        bool typingWindowKeepsTheKeyboard;
    } cases[] = {
        {"a scheduled run", DownloadStatus::Focus::Leave, true},
        {"a person's run", DownloadStatus::Focus::Take, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit typing;
        typing.show();
        typing.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&typing));
        StatusWindow status;
        status.show(c.focus);
        status.append(QStringLiteral("Downloading "));
        status.showEnd();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(status.dialog()));
        QTest::qWait(500); // time for a window manager to hand the keyboard over
        EXPECT_EQ(QApplication::activeWindow() == &typing, c.typingWindowKeepsTheKeyboard);
        if (c.typingWindowKeepsTheKeyboard) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
            EXPECT_EQ(typing.text(), QStringLiteral("abc"));
            EXPECT_EQ(status.dialog()->Text3->toPlainText(), QStringLiteral("Downloading "));
        }
    }
}
