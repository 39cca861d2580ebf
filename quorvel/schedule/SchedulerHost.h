#pragma once

#include "DownloadOutcome.h"
#include "ScheduledChoices.h"

#include <QString>
#include <functional>

// What the scheduler uses of the main window. A firing schedule hands over its choices as they
// are; it never works the main window's controls, whose reactions may ask the user.
class SchedulerHost
{
public:
    using RunEnded = std::function<void(const DownloadOutcome&)>;

    virtual ~SchedulerHost() = default;

    virtual QString targetFolderText() const = 0;
    virtual void setTargetFolderText(const QString& text) = 0;
    // Shows the folder chooser, which writes into the scheduler's folder box while it is shown.
    virtual void chooseFolder() = 0;
    virtual bool isDownloading() const = 0;
    // Shows the choices in the main window, without a question, and starts an unattended
    // download of exactly those, its report opening with `heading`. `ended` follows the run's
    // last step.
    virtual void runScheduled(const ScheduledChoices& choices, const QString& heading,
                              RunEnded ended) = 0;
    // Adds a line about the schedule to the status window's report.
    virtual void reportScheduled(const QString& line) = 0;
};
