#pragma once

#include "DailyRepeat.h"
#include "DownloadChoices.h"
#include "DownloadOutcome.h"
#include "DownloadStarter.h"
#include "ResumeWatch.h"
#include "ScheduleCheck.h"
#include "SiteHold.h"

#include <QDateTime>
#include <QObject>
#include <optional>

class Clock;
class DownloadSession;
class NetworkStatus;
class QTimer;
class WallClockWatch;

// The one scheduled download of the program: armed once for a moment, or every day at a time
// of day, also across restarts of the program. It fires the run, moves a daily schedule on,
// tries a run that found no network again, makes up a run missed while the program was not
// running, and waits for the network after a resume. Whether a window shows it changes nothing.
//
// It sleeps between checks: one timer for the next due moment, and no check further apart than
// a minute while armed, since a timer does not count the time the machine was suspended; a
// change of the clock or a resume, where the system tells of them, checks at once.
class Scheduler : public QObject
{
    Q_OBJECT
public:
    // The longest wait between two checks while armed.
    static constexpr int CoarseCheckMs = 60'000;
    // How often a due run that waits for the network looks again.
    static constexpr int HoldingCheckMs = 5'000;

    // `network` may be null where nothing says whether the network is there; an empty
    // `storePath` keeps no daily schedule. Its runs go through `session`, without a question.
    Scheduler(const Clock& clock, const NetworkStatus* network, const QString& storePath,
              DownloadSession& session, QObject* parent = nullptr);
    ~Scheduler() override;

    // At the program's start: arms the daily schedule stored by an earlier run of the program.
    // Whether one was taken up; `fault` says why a stored one could not be.
    bool resume(QString* fault = nullptr);
    // Arms a single run at `moment`, dropping whatever was armed.
    void arm(const DownloadChoices& choices, const QDateTime& moment);
    // Arms a run every day at `time` from `firstDay` on, and keeps it for later runs of the
    // program; unless another quorvel that is running runs the daily download kept in the same
    // file, which `refusal` then says. Whether it was armed.
    bool armDaily(const DownloadChoices& choices, const QDate& firstDay, const QTime& time,
                  QString* refusal = nullptr);
    void disarm();

    bool isArmed() const { return schedule_.isArmed(); }
    bool isDaily() const { return daily_.isOn(); }
    // The choices armed, with the user's answer on the combined file.
    const DownloadChoices& choices() const { return choices_; }
    // The moment the schedule is next due: its run, a try, or a run being made up.
    const std::optional<QDateTime>& dueMoment() const { return schedule_.moment(); }
    // The daily time, and the day of the next daily run.
    QTime dailyTime() const { return daily_.schedule().time; }
    QDate shownDate() const { return daily_.shownDate(); }
    // What the schedule waits for beyond its time, in words for the tray and the scheduler
    // window: a try after a run that found no network, the network after a resume, or the end
    // of the two hours after an answer of the site's other than a file, and when the next try is.
    // Empty while it waits for nothing but its time.
    QString waitingText() const;
    // Whether the daily schedule could not be kept in its file, and the file.
    bool storeFailed() const { return daily_.storeFailed(); }
    const QString& storePath() const { return daily_.storePath(); }

    // The check the timer runs: fires the armed schedule once its moment has come.
    void check();

signals:
    // What is armed, or its next day, changed.
    void changed();

private:
    void armFor(const QDateTime& moment);
    // Arms the daily run's due moment.
    void rearmDaily();
    // Sets the timer for the next check; `holding` whether a due run waits for the network.
    void sleep(bool holding);
    void fire();
    // Keeps the site's error answer that holds the due run back; whether there is one.
    bool holdForSite();
    // A download has ended, whoever started it: a schedule that came due meanwhile runs now.
    void downloadEnded(const DownloadOutcome& outcome, DownloadStarter starter);
    void ranDaily(const DownloadOutcome& outcome);
    // The first line of a scheduled run's report.
    QString heading(int attempt) const;

    const Clock& clock_;
    const NetworkStatus* network_;
    DownloadSession& session_;
    ScheduleCheck schedule_;
    DailyRepeat daily_;
    ResumeWatch resumeWatch_;
    DownloadChoices choices_;
    QTimer* timer_;
    WallClockWatch* wallClock_;
    // How long the timer was asked to wait before this check.
    qint64 askedMs_ = 0;
    // A due run waits for the network, at the most until then.
    std::optional<QDateTime> holdingUntil_;
    // A due run waits for the end of the two hours after this error answer of the site's.
    std::optional<SiteHold> siteHold_;
};
