#include "DataFolder.h"
#include "Form1.h"
#include "QtPromptService.h"
#include "UserLanguage.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program's own name to the desktop and to screen readers; the window keeps its title.
    QApplication::setApplicationName(QStringLiteral("mervane"));
    // Ties the window to the menu entry, on Wayland by the window's application id.
    QApplication::setDesktopFileName(QStringLiteral("mervane"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    UserLanguage::install(
        UserLanguage::translationsFolderOf(ProgramFolder::ofRunningExecutable().path()));

    QtPromptService prompts(mervane::Form1::caption());
    mervane::Form1 form1(DataFolder::of(ProgramFolder::ofRunningExecutable()), prompts);
    form1.show();
    return app.exec();
}
