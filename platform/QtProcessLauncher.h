/*
 * Qt's implementation of the launcher interface, with no state of its own.
 */
#pragma once

#include "ProcessLauncher.h"

class QtProcessLauncher : public ProcessLauncher
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openInBrowser(const QString& address) override;
};
