#pragma once

#include <QDateTime>
#include <QTimeZone>

// The moment a clock on the wall shows a chosen date and time, in a zone whose clocks are set
// forward and back: the one time the scheduler may arm for. A time the clocks skip is taken as
// the first moment after the skip, and a time they show twice as its first showing, so a moment
// found here is always valid and a schedule never fires twice in one night.
class LocalMoment
{
public:
    // `zone`: that of the clock's readings (QDateTime::timeZone(), the system's for local time).
    static QDateTime on(const QDate& date, const QTime& time, const QTimeZone& zone);
};
