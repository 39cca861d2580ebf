#pragma once

#include "FiringGuard.h"
#include "RepeatingSchedule.h"
#include "ScheduleStore.h"

#include <QDateTime>
#include <optional>

class Clock;

// The rhythm of a schedule that repeats every day: it is kept in the store from arming to
// cancelling, runs again at the same time on the next day, makes up once for a run missed
// while the program was not running, and never runs twice within the guard's gap.
class DailyRepeat
{
public:
    // How long after the program's start a missed run is made up: the desktop's network is
    // often not up in the first moments of a session.
    static constexpr int CatchUpDelaySecs = 60;

    DailyRepeat(const QString& storePath, const Clock& clock);

    bool isOn() const { return on_; }
    // The schedule while the repeat is on.
    const RepeatingSchedule& schedule() const { return schedule_; }
    // The moment of the next daily run.
    QDateTime nextMoment() const { return schedule_.nextMoment(); }

    // Repeats the choices every day from the moment `first`, and stores them.
    void start(const ScheduledChoices& choices, const QDateTime& first);
    // Ends the repeat and removes the stored schedule.
    void stop();
    // Takes up the schedule stored by an earlier run of the program: the moment to arm it for,
    // shortly after now when its last due run was missed; nothing when none is stored.
    std::optional<QDateTime> resume();
    // The armed moment has come: whether the run may go ahead now. Either way the schedule
    // moves on to the next day, as stored.
    bool takeRun();
    // The day the scheduler shows: that of the next run at the daily time, leaving aside a
    // run being made up.
    QDate shownDate() const;

private:
    // The first day on which the daily time is still to come after `moment`.
    QDate dayAfter(const QDateTime& moment) const;

    ScheduleStore store_;
    const Clock& clock_;
    FiringGuard guard_;
    RepeatingSchedule schedule_;
    bool on_ = false;
};
