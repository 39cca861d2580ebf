/*
 * Applies the two-hour interval to what AnswerMemory holds: an entry or an error answer counts
 * only while its time lies within IntervalSecs of the clock, on either side.
 */
#include "SiteTiming.h"

#include "Clock.h"

SiteTiming::SiteTiming(AnswerMemory& memory, const Clock& clock) : memory_(memory), clock_(clock) {}

QDateTime SiteTiming::now() const
{
    return clock_.now();
}

bool SiteTiming::withinInterval(const QDateTime& answeredAt) const
{
    const qint64 age = answeredAt.secsTo(clock_.now());
    // Both bounds are strict, so ages from -7199 to 7199 count, while an age of exactly 7200, or a
    // time 7200 or more seconds ahead, counts as none.
    return age > -IntervalSecs && age < IntervalSecs;
}

std::optional<AnswerMemory::Entry> SiteTiming::freshAnswer(const QString& address) const
{
    std::optional<AnswerMemory::Entry> entry = memory_.entry(address);
    if (entry && withinInterval(entry->answeredAt))
        return entry;
    return std::nullopt;
}

std::optional<AnswerMemory::ErrorAnswer> SiteTiming::errorInForce(const QString& address) const
{
    std::optional<AnswerMemory::ErrorAnswer> error = memory_.error(address);
    if (error && withinInterval(error->answeredAt))
        return error;
    return std::nullopt;
}

std::optional<AnswerMemory::ErrorAnswer>
SiteTiming::errorHolding(const QStringList& addresses) const
{
    // Addresses with a fresh answer are skipped, as they would not be asked; the first remaining
    // address with an error in force gives the result.
    for (const QString& address : addresses)
        if (!freshAnswer(address))
            if (std::optional<AnswerMemory::ErrorAnswer> error = errorInForce(address))
                return error;
    return std::nullopt;
}

QDateTime SiteTiming::askAgainAt(const QDateTime& answeredAt)
{
    return answeredAt.addSecs(IntervalSecs);
}

QString SiteTiming::clockText(const QDateTime& moment)
{
    // HH:mm is the 24-hour time of day in the local zone.
    return moment.toLocalTime().toString(QStringLiteral("HH:mm"));
}
