/*
 * Builds version information from a version text and formats its numbers for display.
 */
#include "VersionInfo.h"

#include <QCoreApplication>
#include <QVersionNumber>

VersionInfo VersionInfo::ofThisBuild()
{
    // QUORVEL_VERSION has to expand to a string literal, or QStringLiteral does not accept it.
    return ofVersion(QStringLiteral(QUORVEL_VERSION));
}

VersionInfo VersionInfo::ofVersion(const QString& version)
{
    // "2.0" parses to 2, 0 and 0, since an absent part reads as 0; a text with no leading number
    // gives all zeros.
    const QVersionNumber number = QVersionNumber::fromString(version);
    VersionInfo info;
    info.title = QStringLiteral("Quorvel");
    info.major = number.majorVersion();
    info.minor = number.minorVersion();
    info.revision = number.microVersion();
    info.copyright = QStringLiteral("Copyright 2002-2003 Quorvel");
    info.comments = QCoreApplication::translate("VersionInfo", "by the Quorvel project");
    return info;
}

QString VersionInfo::versionLine() const
{
    return QCoreApplication::translate("VersionInfo", "Version %1.%2.%3")
        .arg(major)
        .arg(minor)
        .arg(revision);
}
