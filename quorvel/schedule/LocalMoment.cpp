#include "LocalMoment.h"

#include <QList>

namespace {
constexpr qint64 DayMs = 24LL * 60 * 60 * 1000;

struct Stretch
{
    qint64 startMs;  // since the epoch, UTC
    qint64 offsetMs; // of the zone's clocks from UTC, all through the stretch
};
} // namespace

QDateTime LocalMoment::on(const QDate& date, const QTime& time, const QTimeZone& zone)
{
    if (!zone.isValid() || !zone.hasTransitions())
        return QDateTime(date, time, zone);
    // The wall reading as if it were UTC. Zones lie within a day of UTC, and so does every
    // moment that can show this reading.
    const qint64 readingMs = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(readingMs - 2 * DayMs, Qt::UTC);
    const QDateTime to = QDateTime::fromMSecsSinceEpoch(readingMs + 2 * DayMs, Qt::UTC);

    QList<Stretch> stretches{{from.toMSecsSinceEpoch(), zone.offsetFromUtc(from) * 1000LL}};
    for (const QTimeZone::OffsetData& change : zone.transitions(from, to))
        stretches.append({change.atUtc.toMSecsSinceEpoch(), change.offsetFromUtc * 1000LL});

    // In time order: the first stretch whose clocks show the reading, or, where the clocks
    // jumped over it, the moment they jumped.
    for (qsizetype i = 0; i < stretches.size(); ++i) {
        const Stretch& stretch = stretches[i];
        const qint64 endMs =
            i + 1 < stretches.size() ? stretches[i + 1].startMs : to.toMSecsSinceEpoch();
        const qint64 momentMs = readingMs - stretch.offsetMs;
        if (momentMs >= stretch.startMs && momentMs < endMs)
            return QDateTime::fromMSecsSinceEpoch(momentMs, zone);
        if (stretch.startMs + stretch.offsetMs > readingMs)
            return QDateTime::fromMSecsSinceEpoch(stretch.startMs, zone);
    }
    return QDateTime(date, time, zone);
}
