#pragma once

#include "DownloadChoices.h"

#include <QDateTime>
#include <optional>

// A schedule that runs every day at the same time, as it is kept between runs of the program.
struct RepeatingSchedule
{
    DownloadChoices choices;
    // The time of day, in whole seconds.
    QTime time;
    // The day of the next run.
    QDate nextDate;
    // When it last ran, if it has.
    std::optional<QDateTime> lastRun;
    // A try still to come of a day's run whose tries so far reached no site, and how many
    // tries those were; the day is not done.
    std::optional<QDateTime> retryAt;
    int failedTries = 0;

    QDateTime nextMoment() const { return QDateTime(nextDate, time); }
};
