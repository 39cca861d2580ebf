#pragma once

#include <QString>

// One satellite of a TLE file: its name line, then line 1 and line 2 of the element set.
struct TleSet
{
    QString nameLine;
    QString line1;
    QString line2;
};
