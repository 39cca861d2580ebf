#pragma once

#include <QDateTime>
#include <optional>

// Keeps a repeating schedule from running twice within two hours, whatever the time of day does
// (set back, set forward, a suspend and resume): the catalogue site's data changes at most that
// often, and the site asks its clients to keep to a few fetches a day. The steady clock vouches
// for runs of this run of the program; for a run before the program started, the time the
// program has been running or the time of day does.
class FiringGuard
{
public:
    static constexpr qint64 GapMs = 2 * 60 * 60 * 1000;

    // `steadyMs`: the steady clock as the guard starts watching.
    explicit FiringGuard(qint64 steadyMs);

    // A run from before the program started, as the time of day read then.
    void ranEarlier(const QDateTime& lastRun);
    bool mayRun(const QDateTime& now, qint64 steadyMs) const { return waitMs(now, steadyMs) == 0; }
    // How long from now until a run may go ahead; 0 when it may now.
    qint64 waitMs(const QDateTime& now, qint64 steadyMs) const;
    void ran(qint64 steadyMs);

private:
    qint64 watchedSince_;
    std::optional<qint64> lastRunSteady_;
    std::optional<QDateTime> earlierRun_;
};
