#pragma once

#include <QString>

// The program's version information, as the splash window shows it.
struct VersionInfo
{
    QString title;
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString copyright;
    // The author credit.
    QString comments;

    // This build's: the numbers come from the version the build was configured with.
    static VersionInfo ofThisBuild();
    // The numbers of a version text "major.minor.revision"; a part left out counts as 0.
    static VersionInfo ofVersion(const QString& version);

    // "Version 2.0.0"
    QString versionLine() const;
};
