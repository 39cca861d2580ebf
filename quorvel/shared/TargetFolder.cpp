/*
 * Works out where downloads are saved, from the install folder text and the target box text, and
 * checks whether a folder can take files. The constructor resolves the box text once. forSaving
 * then switches to the satellite subfolder when the target equals the install folder. problemOf
 * checks existence, then creation, then a write probe.
 */
#include "TargetFolder.h"

#include "EllReg.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

QString TargetFolder::homeDrive()
{
    return withSeparator(QDir::homePath());
}

QString TargetFolder::shownAtStartup(const QString& installFolder)
{
    if (installFolder.isEmpty() || installFolder == EllReg::NotFound)
        return homeDrive();
    return installFolder;
}

QString TargetFolder::withSeparator(const QString& folder)
{
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString TargetFolder::onDisk(const QString& path)
{
    QString diskPath = path;
    return diskPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

std::optional<FolderProblem> TargetFolder::problemOf(const QString& folder, bool make)
{
    const QString path = onDisk(folder);
    const QFileInfo info(path);
    if (info.exists() && !info.isDir())
        return FolderProblem{FolderProblem::Kind::NotAFolder, folder, QString()};
    if (!info.exists()) {
        if (make && QDir().mkpath(path))
            return problemOf(folder, false);
        // The first level that is missing tells why it cannot be made.
        QString missing = QDir::cleanPath(QDir(path).absolutePath());
        // Climbs to the highest missing level: with "/a" missing, "/a/b/c" stops at "/a"; the
        // root's path is itself, which ends the loop.
        while (!QFileInfo::exists(QFileInfo(missing).path()) &&
               QFileInfo(missing).path() != missing)
            missing = QFileInfo(missing).path();
        QString why = QString::fromLocal8Bit(std::strerror(ENOENT));
        // This mkdir is tried only to get errno as the reason; without make, ENOENT is reported.
        if (make && ::mkdir(QFile::encodeName(missing).constData(), 0777) != 0)
            why = QString::fromLocal8Bit(std::strerror(errno));
        return FolderProblem{FolderProblem::Kind::CannotBeMade, folder, why};
    }
    // The probe file is removed when it goes out of scope.
    QTemporaryFile probe(withSeparator(path) + QStringLiteral(".quorvel-XXXXXX"));
    if (!probe.open())
        return FolderProblem{FolderProblem::Kind::CannotBeWritten, folder, probe.errorString()};
    return std::nullopt;
}

TargetFolder::TargetFolder(const QString& installFolder, const QString& folderText)
    : installFolder_(withSeparator(installFolder)), folderText_(folderText)
{
    if (folderText_.isEmpty() || folderText_ == EllReg::NotFound)
        folderText_ = homeDrive();
    else
        QDir().mkdir(onDisk(folderText_));
    current_ = withSeparator(folderText_);
}

QString TargetFolder::savedInto(const QString& installFolder, const QString& folderText)
{
    const QString folder = withSeparator(
        folderText.isEmpty() || folderText == EllReg::NotFound ? homeDrive() : folderText);
    return folder == withSeparator(installFolder) ? folder + SatelliteSubfolder : folder;
}

QString TargetFolder::forSaving()
{
    // Repeated calls are stable: "inst/cat/satellites/" no longer equals "inst/", so the subfolder
    // is not appended twice.
    current_ = savedInto(installFolder_, current_);
    return current_;
}
