/*
 * Fires and disarms a due schedule unless a download runs.
 */
#include "ScheduleCheck.h"

bool ScheduleCheck::takeIfDue(const QDateTime& now, bool downloadUnderWay)
{
    if (!isDue(now) || downloadUnderWay)
        return false;
    disarm();
    return true;
}
