/*
 * Picks the folder the target box shows at start-up, with the home folder as fallback.
 */
#include "TargetFolder.h"

#include "EllReg.h"

#include <QDir>

QString TargetFolder::homeDrive()
{
    QString home = QDir::homePath();
    // A slash is added only when missing, so a home of "/" stays as it is.
    if (!home.endsWith(QLatin1Char('/')))
        home += QLatin1Char('/');
    return home;
}

QString TargetFolder::shownAtStartup(const QString& installFolder)
{
    if (installFolder.isEmpty() || installFolder == EllReg::NotFound)
        return homeDrive();
    return installFolder;
}
