#pragma once

#include <QByteArray>
#include <QString>

// The one page file that the HTML view shows, and its blank form.
class InformationPage
{
public:
    // $XDG_CACHE_HOME/quorvel/satoutput.html: one private file per user.
    static QString defaultPath();
    static QByteArray blankPage();
    // Creates or truncates the file with the blank page; false when it cannot be written.
    static bool writeBlank(const QString& path);
};
