#include "UserLanguage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// For code without windows: no display, no platform plugin, as the command line runs.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    UserLanguage::install(UserLanguage::translationsFolderOf(QStringLiteral(QUORVEL_PROGRAM_DIR)));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
