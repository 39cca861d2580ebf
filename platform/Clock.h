#pragma once

#include <QDateTime>

// The time of day as the program sees it; tests move it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds on a clock that the user cannot set and that runs on through a suspend: the
    // time that has really passed between two readings, whatever the time of day does. Its zero
    // is arbitrary.
    virtual qint64 steadyMs() const = 0;
};
