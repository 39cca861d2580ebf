#pragma once

#include "ScheduledChoices.h"

#include <QString>

// What the scheduler uses of whoever runs downloads. A firing schedule hands over its choices as
// they are; nothing on the way may ask the user anything.
class ScheduledRunner
{
public:
    virtual ~ScheduledRunner() = default;

    virtual bool isDownloading() const = 0;
    // Starts an unattended download of exactly these choices, its report opening with
    // `heading`; the runner tells the scheduler when it has ended (Scheduler::downloadEnded).
    virtual void runScheduled(const ScheduledChoices& choices, const QString& heading) = 0;
    // Adds a line about the schedule to the report of the run that has just ended.
    virtual void reportScheduled(const QString& line) = 0;
};
