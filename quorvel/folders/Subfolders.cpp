#include "Subfolders.h"

#include <QDir>

QString Subfolders::pathOf(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

void Subfolders::create(const QString& folder, const QString& name)
{
    QDir().mkdir(pathOf(folder, name));
}

void Subfolders::remove(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return;
    QDir().rmdir(pathOf(folder, name));
}
