/*
 * Joins a folder and a name into one path, and creates or removes that folder through QDir,
 * telling a removal blocked by contents apart from other failures.
 */
#include "Subfolders.h"

#include <QDir>

QString Subfolders::pathOf(const QString& folder, const QString& name)
{
    // "D:\" with "new" gives "D:\new"; "/data" with "new" gives "/data/new".
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

void Subfolders::create(const QString& folder, const QString& name)
{
    QDir().mkdir(pathOf(folder, name));
}

Subfolders::Removal Subfolders::remove(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return Removal::NotRemoved;
    const QString path = pathOf(folder, name);
    if (QDir().rmdir(path))
        return Removal::Removed;
    // Hidden and system entries count, so a folder holding only those still comes back as
    // NotEmpty.
    const QDir named(path);
    return named.exists() && !named.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                            QDir::System)
               ? Removal::NotEmpty
               : Removal::NotRemoved;
}
