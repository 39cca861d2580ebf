#pragma once

#include <QDateTime>
#include <algorithm>
#include <optional>

// Notices, between two ticks of the schedule check, that the machine was suspended or the time
// of day was changed: the tick came much later than asked, or the time of day moved otherwise
// than real time did. A run that fell due meanwhile then waits until the network is back, since
// after a resume it is not there at once.
class ResumeWatch
{
public:
    // A tick that comes this much later than asked was held up by a suspend.
    static constexpr qint64 LateTickMs = 30'000;
    // How far the time of day may drift from real time between two ticks.
    static constexpr qint64 DriftMs = 5'000;
    // How long to wait for the network where the desktop does not say whether it is there.
    static constexpr qint64 NetworkWaitMs = 60'000;
    // The longest a run waits for a network said to be down: then it goes ahead and, finding
    // none, is tried again later.
    static constexpr qint64 MaxWaitMs = 10 * 60'000;

    // A tick at `now`, `steadyMs` on the steady clock, asked for `askedMs` after the last one:
    // whether it shows a resume or a change of the time of day since the last tick.
    bool tick(const QDateTime& now, qint64 steadyMs, qint64 askedMs = 0);
    // Whether a run that is due waits still: after a resume until the network is reachable,
    // or, where that is not known, for NetworkWaitMs; never longer than MaxWaitMs.
    bool holding(qint64 steadyMs, std::optional<bool> networkReachable);
    // How long from `steadyMs` a run held now waits at the most.
    qint64 longestWaitMs(qint64 steadyMs) const
    {
        return heldSince_ ? std::max<qint64>(0, *heldSince_ + MaxWaitMs - steadyMs) : 0;
    }

private:
    std::optional<QDateTime> lastNow_;
    qint64 lastSteadyMs_ = 0;
    std::optional<qint64> heldSince_;
};
