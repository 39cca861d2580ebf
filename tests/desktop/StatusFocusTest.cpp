#include "Dialog.h"
#include "DownloadFixture.h"
#include "Form1.h"
#include "StatusWindow.h"
#include "XdoTool.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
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
        if (c.typingWindowKeepsTheKeyboard) {
            // Keys typed through the X server go wherever the window manager put the focus.
            XdoTool::type(QStringLiteral("abc"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return typing.text() == QStringLiteral("abc"); }));
            EXPECT_EQ(XdoTool::activeWindow(), QString::number(typing.winId()));
            EXPECT_EQ(QApplication::activeWindow(), &typing);
            EXPECT_EQ(status.dialog()->Text3->toPlainText(), QStringLiteral("Downloading "));
        } else {
            EXPECT_TRUE(QTest::qWaitForWindowActive(status.dialog()));
        }
    }
}

// A person's every download, not only the first, brings its report in front of the maximised
// main window and gives it the keyboard: the click on OK reaches the report.
class PersonsDownloadTest : public DownloadFixture
{
};

TEST_F(PersonsDownloadTest, EachDownloadBringsItsReportToTheFront)
{
    if (qEnvironmentVariable("QUORVEL_DESKTOP").isEmpty())
        GTEST_SKIP() << "needs an X server: run through run-under-xvfb";
    Form1 form(services, downloads());
    form.showMaximized();
    form.Text3->setText(target());
    form.List1->item(1)->setSelected(true);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        XdoTool::click(form.Command1->mapToGlobal(form.Command1->rect().center()));
        Dialog* status = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            status = qobject_cast<Dialog*>(QApplication::activeWindow());
            return status && status->OKButton->isEnabled();
        })) << "the report did not take the keyboard";
        XdoTool::click(status->OKButton->mapToGlobal(status->OKButton->rect().center()));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::none_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
                return qobject_cast<const Dialog*>(window) && window->isVisible();
            });
        })) << "the click on OK did not reach the report";
    }
}
