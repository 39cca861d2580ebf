#include "DailyRepeat.h"

#include "Clock.h"
#include "LocalMoment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

DailyRepeat::DailyRepeat(const QString& storePath, const Clock& clock)
    : store_(storePath), lock_(storePath + QStringLiteral(".lock")), clock_(clock),
      guard_(clock.steadyMs())
{
    // Only an owner that has died leaves the lock to be taken, however long it was held.
    lock_.setStaleLockTime(0);
}

bool DailyRepeat::claim(QString* fault)
{
    if (store_.path().isEmpty() || lock_.isLocked())
        return true;
    // The folder is the file's: the first schedule set makes it.
    QDir().mkpath(QFileInfo(store_.path()).absolutePath());
    if (lock_.tryLock(0))
        return true;
    // Without a lock file at all there is nothing to share the schedule through.
    if (lock_.error() != QLockFile::LockFailedError)
        return true;
    qint64 owner = 0;
    QString host;
    QString program;
    lock_.getLockInfo(&owner, &host, &program);
    if (fault)
        *fault = QCoreApplication::translate(
                     "DailyRepeat", "another quorvel that is running (process %1) runs the daily "
                                    "download kept in %2; set it there, or end that quorvel first")
                     .arg(owner)
                     .arg(store_.path());
    return false;
}

QDateTime DailyRepeat::nextMoment() const
{
    return dailyMomentOn(schedule_.nextDate);
}

QDateTime DailyRepeat::dueMoment() const
{
    const QDateTime next = nextMoment();
    return pending_ ? std::min(*pending_, next) : next;
}

bool DailyRepeat::start(const DownloadChoices& choices, const QDate& firstDay, const QTime& time)
{
    schedule_ = RepeatingSchedule();
    schedule_.choices = choices;
    schedule_.time = time;
    schedule_.nextDate = firstDay;
    on_ = true;
    pending_.reset();
    failedTries_ = 0;
    nextDayFromRun_ = false;
    store();
    return !storeFailed_;
}

void DailyRepeat::stop()
{
    on_ = false;
    pending_.reset();
    failedTries_ = 0;
    store_.remove();
    if (lock_.isLocked())
        lock_.unlock();
}

bool DailyRepeat::resume(QString* fault)
{
    const std::optional<RepeatingSchedule> stored = store_.load(fault);
    if (!stored) {
        if (fault && !fault->isEmpty())
            *fault += QCoreApplication::translate(
                "DailyRepeat", ". The file is left as it is; setting a daily download in "
                               "the scheduler replaces it");
        return false;
    }
    if (!claim(fault))
        return false;
    schedule_ = *stored;
    // Held apart from the schedule while the program runs, and put back when it is stored.
    const std::optional<QDateTime> retryAt = schedule_.retryAt;
    const int failedTries = schedule_.failedTries;
    schedule_.retryAt.reset();
    schedule_.failedTries = 0;
    on_ = true;
    pending_.reset();
    failedTries_ = 0;
    nextDayFromRun_ = schedule_.lastRun.has_value();
    if (schedule_.lastRun)
        guard_.ranEarlier(*schedule_.lastRun);
    const QDateTime now = clock_.now();
    // The next run is stored as soon as a run is taken, so a next run already past is one
    // that the program was not running for. It is made up; the store keeps the missed day
    // until then, so a program that ends first makes it up at its next start.
    if (nextMoment() <= now) {
        pending_ = now.addSecs(CatchUpDelaySecs);
        schedule_.nextDate = dayAfter(now);
        return true;
    }
    // A try that was to come still is: the day's run is not done.
    if (retryAt && failedTries < Tries) {
        failedTries_ = failedTries;
        pending_ = std::max(*retryAt, now);
    }
    followClock();
    return true;
}

bool DailyRepeat::takeRun()
{
    const QDateTime now = clock_.now();
    const qint64 steady = clock_.steadyMs();
    pending_.reset();
    const bool runs = guard_.mayRun(now, steady);
    if (runs) {
        takenAt_ = now;
        takenAtSteady_ = steady;
    } else {
        failedTries_ = 0;
    }
    schedule_.nextDate = dayAfter(now);
    nextDayFromRun_ = true;
    store();
    return runs;
}

bool DailyRepeat::runEnded(bool reachedSite)
{
    if (!on_)
        return false;
    if (reachedSite) {
        guard_.ran(takenAtSteady_);
        schedule_.lastRun = takenAt_;
        failedTries_ = 0;
        store();
        return false;
    }
    if (failedTries_ >= Tries - 1) {
        failedTries_ = 0;
        return false;
    }
    const QDateTime now = clock_.now();
    const qint64 waitMs =
        std::max(RetryDelayMinutes[failedTries_] * 60'000LL, guard_.waitMs(now, clock_.steadyMs()));
    const QDateTime retry = now.addMSecs(waitMs);
    // The next day's run comes first: it is the next try.
    if (retry >= nextMoment()) {
        failedTries_ = 0;
        return false;
    }
    ++failedTries_;
    pending_ = retry;
    store();
    return true;
}

bool DailyRepeat::followClock()
{
    if (!on_ || !nextDayFromRun_)
        return false;
    const QDate latest = dayAfter(clock_.now());
    if (schedule_.nextDate <= latest)
        return false;
    schedule_.nextDate = latest;
    store();
    return true;
}

QDate DailyRepeat::shownDate() const
{
    return std::max(schedule_.nextDate, dayAfter(clock_.now()));
}

QDateTime DailyRepeat::dailyMomentOn(const QDate& day) const
{
    return LocalMoment::on(day, schedule_.time, clock_.now().timeZone());
}

QDate DailyRepeat::dayAfter(const QDateTime& moment) const
{
    const QDate day = moment.toTimeZone(clock_.now().timeZone()).date();
    return dailyMomentOn(day) > moment ? day : day.addDays(1);
}

void DailyRepeat::store()
{
    RepeatingSchedule kept = schedule_;
    kept.retryAt = retryAt();
    kept.failedTries = kept.retryAt ? failedTries_ : 0;
    storeFailed_ = !store_.save(kept);
}
