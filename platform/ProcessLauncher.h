#pragma once

#include <QString>
#include <QStringList>

// Starts another program without waiting for it.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // False when the program could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // Opens a web address in the desktop's browser; false when none could be started.
    virtual bool openInBrowser(const QString& address) = 0;
};
