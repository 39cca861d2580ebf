/*
 * Starts detached programs and opens addresses in the desktop's default handler through Qt,
 * returning whether Qt reports success.
 */
#include "QtProcessLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool QtProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool QtProcessLauncher::openInBrowser(const QString& address)
{
    return QDesktopServices::openUrl(QUrl(address));
}
