/*
 * Compares each tick's time of day with the steady clock, and after a jump holds due runs until
 * the network returns.
 */
#include "ResumeWatch.h"

#include <cstdlib>

bool ResumeWatch::tick(const QDateTime& now, qint64 steadyMs, qint64 askedMs)
{
    bool jumped = false;
    if (lastNow_) {
        const qint64 realMs = steadyMs - lastSteadyMs_;
        const qint64 dayMs = lastNow_->msecsTo(now);
        // E.g. asked 1000, steady gap 40000: over 31000, so a suspend; or steady gap 1000 while
        // the time of day moved 7000: drift over 5000.
        jumped = realMs > askedMs + LateTickMs || std::llabs(dayMs - realMs) > DriftMs;
    }
    lastNow_ = now;
    lastSteadyMs_ = steadyMs;
    if (jumped)
        heldSince_ = steadyMs;
    return jumped;
}

bool ResumeWatch::holding(qint64 steadyMs, std::optional<bool> networkReachable)
{
    if (!heldSince_)
        return false;
    const qint64 waitedMs = steadyMs - *heldSince_;
    const bool back =
        waitedMs >= MaxWaitMs || (networkReachable ? *networkReachable : waitedMs >= NetworkWaitMs);
    if (back)
        heldSince_.reset();
    return !back;
}
