/*
 * Starts the picker: sets the application's name, desktop id and version, and installs the user's
 * translations. It then shows the one window, which picks from the element folders found through
 * the native settings and the schedule into the data folder.
 */
#include "DataFolder.h"
#include "Form1.h"
#include "NativeSettingsStore.h"
#include "QtPromptService.h"
#include "ScheduleStore.h"
#include "UserLanguage.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(picker::Form1::Name);
    // Ties the window to the menu entry, on Wayland by the window's application id.
    QApplication::setDesktopFileName(QStringLiteral("picker"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    UserLanguage::install(
        UserLanguage::translationsFolderOf(ProgramFolder::ofRunningExecutable().path()));

    QtPromptService prompts(picker::Form1::caption());
    // The data folder serves twice: as the last element folder searched and as where the pick
    // files are written.
    const ProgramFolder data = DataFolder::of(ProgramFolder::ofRunningExecutable());
    picker::Form1 form1(picker::ElementFolders::ofQuorvel(
                            NativeSettingsStore(), ScheduleStore::defaultPath(), data.path()),
                        data, prompts);
    form1.show();
    return app.exec();
}
