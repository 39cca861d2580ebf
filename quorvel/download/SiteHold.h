#pragma once

#include <QDateTime>
#include <QString>

// The catalogue site answered something other than a whole file, and so wants no request from
// this address for two hours: a person must look into it first.
struct SiteHold
{
    // The answer's status ("403"), 0 where its record could not be read.
    int status = 0;
    // The transfer's words for it ("HTTP 503 Service Unavailable").
    QString words;
    // The site's own words, where it said why (its notice that it has nothing new); its times
    // are the site's and are shown, never reckoned with.
    QString siteText;
    // The file whose request it answered, as the user knows it ("amateur.tle").
    QString fileName;
    // When it arrived, and when the site may be asked again, on this machine's clock as it
    // stands now.
    QDateTime arrivedAt;
    QDateTime until;
    // The record of it could not be read: held from when it was last written.
    bool damaged = false;
};
