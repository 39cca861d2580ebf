/*
 * Keeps a folder path without trailing slashes and joins relative names under it with a single
 * '/'.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>

ProgramFolder::ProgramFolder(QString path) : path_(std::move(path))
{
    // The size > 1 test keeps a bare root "/"; "/data//" becomes "/data".
    while (path_.size() > 1 && path_.endsWith(QLatin1Char('/')))
        path_.chop(1);
}

ProgramFolder ProgramFolder::ofRunningExecutable()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

QString ProgramFolder::file(const QString& relativeName) const
{
    QString name = relativeName;
    // "\\sub\\a.ini" becomes "sub/a.ini", then path + "/sub/a.ini".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return path_ + QLatin1Char('/') + name;
}
