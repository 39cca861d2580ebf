#include "QtPromptService.h"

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
