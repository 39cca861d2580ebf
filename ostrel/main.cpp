#include "DataFolder.h"
#include "Form1.h"
#include "OstrelServices.h"
#include "QtClipboard.h"
#include "QtPromptService.h"
#include "UserLanguage.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ostrel::Form1::ProgramTitle);
    // Ties the windows to the menu entry, on Wayland by the window's application id.
    QApplication::setDesktopFileName(QStringLiteral("ostrel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    UserLanguage::install(
        UserLanguage::translationsFolderOf(ProgramFolder::ofRunningExecutable().path()));

    QtPromptService prompts(ostrel::Form1::ProgramTitle);
    QtClipboard clipboard;
    ostrel::OstrelServices services;
    services.prompts = &prompts;
    services.clipboard = &clipboard;
    services.programFolder = DataFolder::of(ProgramFolder::ofRunningExecutable());

    // Closing the entry window closes the data editor too, and the program ends with them.
    ostrel::Form1 form1(services);
    form1.start();
    return app.exec();
}
