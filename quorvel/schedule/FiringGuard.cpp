#include "FiringGuard.h"

FiringGuard::FiringGuard(qint64 steadyMs) : watchedSince_(steadyMs) {}

void FiringGuard::ranEarlier(const QDateTime& lastRun)
{
    earlierRun_ = lastRun;
}

bool FiringGuard::mayRun(const QDateTime& now, qint64 steadyMs) const
{
    if (lastRunSteady_)
        return steadyMs - *lastRunSteady_ >= GapMs;
    if (!earlierRun_)
        return true;
    // The earlier run came before the watch began. A time of day set back since then makes
    // the gap read short, never long, so it holds the run back rather than let it through.
    return steadyMs - watchedSince_ >= GapMs || earlierRun_->msecsTo(now) >= GapMs;
}

void FiringGuard::ran(qint64 steadyMs)
{
    lastRunSteady_ = steadyMs;
}
