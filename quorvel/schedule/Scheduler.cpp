#include "Scheduler.h"

#include "Clock.h"
#include "DownloadSession.h"
#include "DownloadWording.h"
#include "LocaleText.h"
#include "NetworkStatus.h"
#include "WallClockWatch.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace {
QString whenText(const QDateTime& moment)
{
    return QCoreApplication::translate("Scheduler", "%1 on %2", "a time on a day")
        .arg(LocaleText::current().clock(moment.time()), LocaleText::current().date(moment.date()));
}
} // namespace

Scheduler::Scheduler(const Clock& clock, const NetworkStatus* network, const QString& storePath,
                     DownloadSession& session, QObject* parent)
    : QObject(parent), clock_(clock), network_(network), session_(session),
      daily_(storePath, clock), timer_(new QTimer(this)), wallClock_(new WallClockWatch(this))
{
    timer_->setObjectName(QStringLiteral("checkTimer"));
    timer_->setSingleShot(true);
    // On the second: a run is due at a whole second, and a coarse timer may come early.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &Scheduler::check);
    connect(wallClock_, &WallClockWatch::clockChanged, this, &Scheduler::check);
    connect(&session_, &DownloadSession::ended, this, &Scheduler::downloadEnded);
}

Scheduler::~Scheduler() = default;

bool Scheduler::resume(QString* fault)
{
    // A stored schedule that cannot be taken up is reported once, at the program's start.
    if (!daily_.resume(fault))
        return false;
    choices_ = daily_.schedule().choices;
    resumeWatch_ = ResumeWatch();
    rearmDaily();
    return true;
}

void Scheduler::arm(const DownloadChoices& choices, const QDateTime& moment)
{
    choices_ = choices;
    daily_.stop();
    armFor(moment);
    emit changed();
}

bool Scheduler::armDaily(const DownloadChoices& choices, const QDate& firstDay, const QTime& time,
                         QString* refusal)
{
    if (!daily_.claim(refusal))
        return false;
    choices_ = choices;
    daily_.start(choices, firstDay, time);
    resumeWatch_ = ResumeWatch();
    rearmDaily();
    return true;
}

void Scheduler::disarm()
{
    schedule_.disarm();
    daily_.stop();
    timer_->stop();
    emit changed();
}

void Scheduler::armFor(const QDateTime& moment)
{
    schedule_.arm(moment);
    // The checks start afresh: the time since the last armed check is no resume.
    resumeWatch_ = ResumeWatch();
    sleep(false);
}

void Scheduler::rearmDaily()
{
    schedule_.arm(daily_.dueMoment());
    sleep(false);
    emit changed();
}

void Scheduler::sleep(bool holding)
{
    std::optional<QDateTime> holdingUntil;
    if (holding)
        holdingUntil = clock_.now().addMSecs(resumeWatch_.longestWaitMs(clock_.steadyMs()));
    if (holdingUntil.has_value() != holdingUntil_.has_value()) {
        holdingUntil_ = holdingUntil;
        emit changed();
    }
    if (!schedule_.isArmed()) {
        timer_->stop();
        return;
    }
    qint64 waitMs = std::clamp<qint64>(clock_.now().msecsTo(*schedule_.moment()), 0, CoarseCheckMs);
    // Due, and waiting for the network, which says nothing when it is back.
    if (holding)
        waitMs = HoldingCheckMs;
    // Due while a download runs: the end of that download checks again, or, for one of
    // another quorvel's, the next coarse check.
    else if (waitMs == 0 && session_.isBusy())
        waitMs = CoarseCheckMs;
    askedMs_ = waitMs;
    timer_->start(int(waitMs));
}

void Scheduler::check()
{
    if (!schedule_.isArmed()) {
        timer_->stop();
        return;
    }
    const QDateTime now = clock_.now();
    const qint64 steady = clock_.steadyMs();
    if (resumeWatch_.tick(now, steady, askedMs_) && daily_.followClock())
        rearmDaily();
    if (!schedule_.isDue(now)) {
        sleep(false);
        return;
    }
    // Asked nothing on its own for two hours after an error answer, the site sees no request
    // it would count against this computer's address.
    if (holdForSite()) {
        askedMs_ = std::clamp<qint64>(now.msecsTo(siteHold_->until), 1000, CoarseCheckMs);
        timer_->start(int(askedMs_));
        return;
    }
    const std::optional<bool> network = network_ ? network_->reachable() : std::nullopt;
    if (resumeWatch_.holding(steady, network)) {
        sleep(true);
        return;
    }
    // A question left open from a person's download holds nothing up: closed, it ends that
    // download, whose end checks again.
    session_.closeOpenQuestion();
    if (schedule_.takeIfDue(now, session_.isBusy()))
        fire();
    sleep(false);
}

bool Scheduler::holdForSite()
{
    const std::optional<SiteHold> hold = session_.siteHoldFor(choices_);
    const bool changed = hold.has_value() != siteHold_.has_value() ||
                         (hold && std::abs(hold->until.secsTo(siteHold_->until)) > 1);
    siteHold_ = hold;
    if (changed)
        emit this->changed();
    return siteHold_.has_value();
}

void Scheduler::fire()
{
    if (!daily_.isOn()) {
        emit changed();
        session_.start(choices_, DownloadStarter::Schedule, heading(1));
        return;
    }
    const QString opening = heading(daily_.dueTry());
    // Armed for the next day before the download starts, so no check meanwhile runs it again.
    const bool runs = daily_.takeRun();
    rearmDaily();
    if (runs)
        session_.start(daily_.schedule().choices, DownloadStarter::Schedule, opening);
}

void Scheduler::downloadEnded(const DownloadOutcome& outcome, DownloadStarter starter)
{
    if (starter == DownloadStarter::Schedule && daily_.isOn())
        ranDaily(outcome);
    check();
}

void Scheduler::ranDaily(const DownloadOutcome& outcome)
{
    const bool tryAgain = daily_.runEnded(outcome.reachedSite);
    rearmDaily();
    if (outcome.reachedSite)
        return;
    session_.report(tryAgain ? waitingText()
                             : tr("No site could be reached: the scheduled download "
                                  "gives up for now and runs again at %1.")
                                   .arg(whenText(daily_.dueMoment())));
}

QString Scheduler::waitingText() const
{
    if (siteHold_)
        return DownloadWording::scheduleWaits(*siteHold_);
    if (holdingUntil_)
        return tr("The scheduled download is due and waits for the network, until "
                  "%1 at the latest.")
            .arg(whenText(*holdingUntil_));
    if (const std::optional<QDateTime> retry = daily_.retryAt())
        return tr("No site could be reached: the scheduled download tries again at "
                  "%1 (try %2 of %3).")
            .arg(whenText(*retry))
            .arg(daily_.dueTry())
            .arg(DailyRepeat::Tries);
    return QString();
}

QString Scheduler::heading(int attempt) const
{
    if (attempt > 1)
        return tr("Scheduled download, started at %1, try %2 of %3")
            .arg(whenText(clock_.now()))
            .arg(attempt)
            .arg(DailyRepeat::Tries);
    return tr("Scheduled download, started at %1").arg(whenText(clock_.now()));
}
