#pragma once

#include <QDateTime>
#include <optional>

// The one armed schedule and when a tick fires it: at the first tick at or after its moment,
// so a stretch in which no tick ran does not lose it, and only once.
class ScheduleCheck
{
public:
    void arm(const QDateTime& moment) { moment_ = moment; }
    void disarm() { moment_.reset(); }
    bool isArmed() const { return moment_.has_value(); }
    const std::optional<QDateTime>& moment() const { return moment_; }
    // Whether the armed moment has come.
    bool isDue(const QDateTime& now) const { return moment_ && now >= *moment_; }

    // Whether the tick at `now` fires the schedule; firing disarms it. While a download is
    // under way the schedule waits for it to end, armed, since a download cannot start then.
    bool takeIfDue(const QDateTime& now, bool downloadUnderWay);

private:
    std::optional<QDateTime> moment_;
};
