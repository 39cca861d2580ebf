#pragma once

#include <QElapsedTimer>

// How long one call of work takes, in milliseconds, for figures measured side by side with
// another program.
template <typename Work>
double timedMs(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}
