#pragma once

#include <QString>

// Where downloads go: the sky-chart program's install folder, or the folder the user names.
class TargetFolder
{
public:
    // The user's home folder with a trailing "/": what stands in for the drive root "C:\".
    static QString homeDrive();
    // The target folder box at start-up: the install folder as read, or the home folder when
    // nothing is stored.
    static QString shownAtStartup(const QString& installFolder);
};
