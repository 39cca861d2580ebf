#pragma once

#include "FiringGuard.h"
#include "RepeatingSchedule.h"
#include "ScheduleStore.h"

#include <QDateTime>
#include <QLockFile>
#include <QTimeZone>
#include <optional>

class Clock;

// The rhythm of a schedule that repeats every day: it is kept in the store from arming to
// cancelling, runs again at the same time on the next day, makes up once for a run missed
// while the program was not running, tries again a few times when a run found no network (a
// try still to come is kept in the store too), and never runs twice within the guard's gap.
// Times the clocks skip or repeat run once.
class DailyRepeat
{
public:
    // How long after the program's start a missed run is made up: the desktop's network is
    // often not up in the first moments of a session.
    static constexpr int CatchUpDelaySecs = 60;
    // After a run that reached no site, the waits before each further try of the day.
    static constexpr int RetryDelayMinutes[] = {5, 15, 45};
    static constexpr int Tries = 1 + int(std::size(RetryDelayMinutes));

    DailyRepeat(const QString& storePath, const Clock& clock);

    bool isOn() const { return on_; }
    // The schedule while the repeat is on.
    const RepeatingSchedule& schedule() const { return schedule_; }
    // The moment of the next daily run.
    QDateTime nextMoment() const;
    // The moment to arm for: a try or a run being made up when one is pending, else the next
    // daily run.
    QDateTime dueMoment() const;
    // Which try of the day the due run is, from 1.
    int dueTry() const { return failedTries_ + 1; }
    // The next try of a day's run whose tries so far found no network, while one is to come.
    std::optional<QDateTime> retryAt() const { return failedTries_ > 0 ? pending_ : std::nullopt; }
    const QString& storePath() const { return store_.path(); }

    // Takes the stored schedule for this run of the program, by a lock beside its file: two
    // quorvels that share the file, whatever else they do not share, never both run it. A lock
    // whose owner has died is taken over. Whether this one has it; `fault` says which has.
    bool claim(QString* fault = nullptr);
    // Repeats the choices every day at `time` from `firstDay` on, and stores them; whether they
    // were stored.
    bool start(const DownloadChoices& choices, const QDate& firstDay, const QTime& time);
    // Ends the repeat and removes the stored schedule.
    void stop();
    // Takes up the schedule stored by an earlier run of the program, armed for dueMoment():
    // shortly after now when its last due run was missed, at the stored try (at once when its
    // time has passed) when one was to come. Whether one was taken up; `fault` says why a
    // stored one could not be, another quorvel that runs it among the reasons.
    bool resume(QString* fault = nullptr);
    // The armed moment has come: whether the run may go ahead now. Either way the schedule
    // moves on to the next day, as stored.
    bool takeRun();
    // The run taken has ended. One that reached the site is the day's run; one that did not is
    // tried again later that day, while tries are left: whether another try is due.
    bool runEnded(bool reachedSite);
    // After the time of day jumped: a next run that a clock set wrongly forward pushed more
    // than a day past today comes back. Whether it moved.
    bool followClock();
    // Whether the last change of the schedule could not be stored.
    bool storeFailed() const { return storeFailed_; }
    // The day the scheduler shows: that of the next run at the daily time, leaving aside a
    // run being made up.
    QDate shownDate() const;

private:
    QDateTime dailyMomentOn(const QDate& day) const;
    // The first day whose daily run is still to come after `moment`.
    QDate dayAfter(const QDateTime& moment) const;
    void store();

    ScheduleStore store_;
    QLockFile lock_;
    const Clock& clock_;
    FiringGuard guard_;
    RepeatingSchedule schedule_;
    bool on_ = false;
    bool storeFailed_ = false;
    // A try or a made-up run that comes before the next daily run.
    std::optional<QDateTime> pending_;
    int failedTries_ = 0;
    // The next run's day was set by a run, not by the user.
    bool nextDayFromRun_ = false;
    // When the run under way was taken.
    QDateTime takenAt_;
    qint64 takenAtSteady_ = 0;
};
