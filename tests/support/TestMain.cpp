#include "UserLanguage.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Real windows, drawn offscreen unless a test run names another platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // In the desktop's language, as the programs are: the tests run in English unless a run
    // names another.
    UserLanguage::install(UserLanguage::translationsFolderOf(QStringLiteral(QUORVEL_PROGRAM_DIR)));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
