/*
 * Chooses where the programs keep their data: the program folder when the process can write it and
 * it is not under /usr, else the user's data folder. In that case a lists subfolder is created and
 * seeded with the install's .txt lists. The one-argument of tests writability and decides, and the
 * three-argument of does the work with everything given.
 */
#include "DataFolder.h"

#include "CategoryCatalogue.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <unistd.h>

QString DataFolder::userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quorvel");
}

bool DataFolder::keepsItsOwnData(const QString& programFolder, bool writable)
{
    const QString folder = QDir::cleanPath(programFolder);
    // Both /usr itself and paths beneath it count, but a sibling such as /usrlocal does not, since
    // the prefix includes the slash.
    const bool systems =
        folder == QLatin1String("/usr") || folder.startsWith(QLatin1String("/usr/"));
    return writable && !systems;
}

ProgramFolder DataFolder::of(const ProgramFolder& programFolder)
{
    // Only a result of 0 from access counts as writable; any error leaves the data in the user's
    // folder.
    const bool writable = ::access(QFile::encodeName(programFolder.path()).constData(), W_OK) == 0;
    return of(programFolder, keepsItsOwnData(programFolder.path(), writable), userFolder());
}

ProgramFolder DataFolder::of(const ProgramFolder& programFolder, bool keepsItsOwnData,
                             const QString& userFolder)
{
    if (keepsItsOwnData)
        return programFolder;
    const ProgramFolder data(userFolder);
    // A list the user has is the user's: only the missing ones come from the install.
    const QDir installed(programFolder.file(CategoryCatalogue::ListFolder));
    const QString lists = data.file(CategoryCatalogue::ListFolder);
    QDir().mkpath(lists);
    for (const QString& name : installed.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        const QString copy = lists + QLatin1Char('/') + name;
        // The install's files are read-only to the user; the copies are the user's to rewrite.
        if (!QFile::exists(copy) && QFile::copy(installed.filePath(name), copy))
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::ReadOther);
    }
    return data;
}
