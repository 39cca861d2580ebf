#include "QtPromptService.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// A question the program must go on without is closed as No or Cancel would close it.
TEST(QtPromptServiceTest, AnOpenQuestionIsDismissedAsNoOrCancel)
{
    QtPromptService prompts(QStringLiteral("Quorvel"));
    prompts.dismissOpen(); // none open: nothing happens
    const auto dismissSoon = [&prompts] {
        QTimer::singleShot(0, [&prompts] { prompts.dismissOpen(); });
    };
    dismissSoon();
    EXPECT_FALSE(prompts.askYesNo(QString(), QStringLiteral("Continue?")));
    dismissSoon();
    EXPECT_FALSE(prompts.askOkCancel(QString(), QStringLiteral("Arm?")));
    dismissSoon();
    prompts.inform(QString(), QStringLiteral("Done.")); // returns
}

// Enter alone answers a question whose default is No with No, and a plain one with Yes.
TEST(QtPromptServiceTest, EnterGivesTheDefaultButton)
{
    QtPromptService prompts(QStringLiteral("Quorvel"));
    const auto pressEnterSoon = [] {
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Return);
        });
    };
    pressEnterSoon();
    EXPECT_FALSE(prompts.askYesNoDefaultNo(QStringLiteral("Destroy all DAT files?"),
                                           QStringLiteral("Are you sure?")));
    pressEnterSoon();
    EXPECT_TRUE(prompts.askYesNo(QString(), QStringLiteral("Continue?")));
}
