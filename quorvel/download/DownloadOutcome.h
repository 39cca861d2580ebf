#pragma once

#include <QMap>
#include <QString>

// How a download run went, for whoever started it when no one watched: the scheduler decides
// from it whether the day's run happened, and the tray tells the user.
struct DownloadOutcome
{
    int saved = 0;
    // The category files saved, by catalogue row: their paths on disk.
    QMap<int, QString> savedFiles;
    // The files that are not current: those that failed and those not tried after a stop.
    int failed = 0;
    // Some answer came from a site: the run was more than a network that was not there, or
    // that answered with a sign-in page of its own.
    bool reachedSite = false;
    // An error answer of the site's, now or within its two hours, kept the run from asking it:
    // a person must look into it.
    bool siteError = false;
    // The first failure as the status window words it; empty when nothing failed.
    QString firstFailure;

    // One or two sentences for a notification.
    QString summary() const;
};
