#include "TargetFolder.h"

#include "EllReg.h"

#include <QDir>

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
    current_ = savedInto(installFolder_, current_);
    return current_;
}
