#include "DailyRepeat.h"

#include "Clock.h"

DailyRepeat::DailyRepeat(const QString& storePath, const Clock& clock)
    : store_(storePath), clock_(clock), guard_(clock.steadyMs())
{}

void DailyRepeat::start(const ScheduledChoices& choices, const QDateTime& first)
{
    schedule_ = RepeatingSchedule();
    schedule_.choices = choices;
    schedule_.time = first.time();
    schedule_.nextDate = first.date();
    on_ = true;
    store_.save(schedule_);
}

void DailyRepeat::stop()
{
    on_ = false;
    store_.remove();
}

std::optional<QDateTime> DailyRepeat::resume()
{
    const std::optional<RepeatingSchedule> stored = store_.load();
    if (!stored)
        return std::nullopt;
    schedule_ = *stored;
    on_ = true;
    if (schedule_.lastRun)
        guard_.ranEarlier(*schedule_.lastRun);
    const QDateTime now = clock_.now();
    // The next run is stored as soon as a run is taken, so a next run already past is one
    // that the program was not running for.
    if (schedule_.nextMoment() <= now)
        return now.addSecs(CatchUpDelaySecs);
    return schedule_.nextMoment();
}

bool DailyRepeat::takeRun()
{
    const QDateTime now = clock_.now();
    const qint64 steady = clock_.steadyMs();
    const bool runs = guard_.mayRun(now, steady);
    if (runs) {
        guard_.ran(steady);
        schedule_.lastRun = now;
    }
    schedule_.nextDate = dayAfter(now);
    store_.save(schedule_);
    return runs;
}

QDate DailyRepeat::shownDate() const
{
    return std::max(schedule_.nextDate, dayAfter(clock_.now()));
}

QDate DailyRepeat::dayAfter(const QDateTime& moment) const
{
    const QDate day = moment.date();
    return QDateTime(day, schedule_.time) > moment ? day : day.addDays(1);
}
