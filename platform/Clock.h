#pragma once

#include <QDateTime>
#include <QString>

// The time of day as the program sees it; tests move it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds on a clock that the user cannot set and that runs on through a suspend: the
    // time that has really passed between two readings, whatever the time of day does. It
    // starts at the machine's boot, so two readings compare only within the boot bootId names.
    virtual qint64 steadyMs() const = 0;
    // Names the machine's current boot: readings of steadyMs under another name are of another
    // boot, whose clock started at its own zero.
    virtual QString bootId() const = 0;
};
