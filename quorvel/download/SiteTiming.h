#pragma once

#include "AnswerMemory.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

class Clock;

// The catalogue site's rules on time, over the answers kept: it updates its data once every two
// hours and refuses a repeat request for a group within them, and it wants no request on a
// client's own for two hours after an error answer, or it blocks the client's address. The two
// hours are the site's, not the user's: nothing sets them.
class SiteTiming
{
public:
    static constexpr qint64 IntervalSecs = 2 * 60 * 60;

    SiteTiming(AnswerMemory& memory, const Clock& clock);

    AnswerMemory& memory() { return memory_; }
    QDateTime now() const;

    // The kept answer to address while the site can have nothing newer: one answered less than
    // two hours ago. A time ahead of the clock by more than that is no answer of this clock's
    // and counts as none.
    std::optional<AnswerMemory::Entry> freshAnswer(const QString& address) const;
    // The error answer of address's site within the last two hours, after which quorvel asks
    // that site nothing on its own.
    std::optional<AnswerMemory::ErrorAnswer> errorInForce(const QString& address) const;
    // The error answer in force for the first of addresses that the site would be asked for,
    // having no fresh answer.
    std::optional<AnswerMemory::ErrorAnswer> errorHolding(const QStringList& addresses) const;
    // When a site that answered at `answeredAt` is asked again.
    static QDateTime askAgainAt(const QDateTime& answeredAt);
    // A moment as the status window shows it: the local time of day, hours and minutes.
    static QString clockText(const QDateTime& moment);

private:
    bool withinInterval(const QDateTime& answeredAt) const;

    AnswerMemory& memory_;
    const Clock& clock_;
};
