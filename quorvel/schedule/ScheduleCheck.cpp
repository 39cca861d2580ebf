#include "ScheduleCheck.h"

bool ScheduleCheck::takeIfDue(const QDateTime& now, bool downloadUnderWay)
{
    if (!moment_ || now < *moment_ || downloadUnderWay)
        return false;
    disarm();
    return true;
}
