#include "FiringGuard.h"

#include <algorithm>

FiringGuard::FiringGuard(qint64 steadyMs) : watchedSince_(steadyMs) {}

void FiringGuard::ranEarlier(const QDateTime& lastRun)
{
    earlierRun_ = lastRun;
}

qint64 FiringGuard::waitMs(const QDateTime& now, qint64 steadyMs) const
{
    if (lastRunSteady_)
        return std::max<qint64>(0, GapMs - (steadyMs - *lastRunSteady_));
    if (!earlierRun_)
        return 0;
    // The earlier run came before the watch began. A time of day set back since then makes
    // the gap read short, never long, so it holds the run back rather than let it through.
    const qint64 byWatch = GapMs - (steadyMs - watchedSince_);
    const qint64 byTimeOfDay = GapMs - earlierRun_->msecsTo(now);
    return std::max<qint64>(0, std::min(byWatch, byTimeOfDay));
}

void FiringGuard::ran(qint64 steadyMs)
{
    lastRunSteady_ = steadyMs;
}
