#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The catalogue site's refusal of a repeat request within its two hours, an HTTP 403 whose text
// says so ("GP data has not updated since your last successful download of GROUP=amateur at
// 2026-12-13 14:05:36 UTC. Data is updated once every 2 hours."). Its time is the site's: it
// is shown as the site wrote it and never reckoned with.
struct SiteNotice
{
    // The notice in the site's words, its lines joined.
    QString words;

    // The notice in an answer, if it is one.
    static std::optional<SiteNotice> of(int status, const QByteArray& text);
};
