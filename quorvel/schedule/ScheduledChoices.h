#pragma once

#include <QList>
#include <QString>

// What a firing schedule hands to the main window: its files, format and target folder.
struct ScheduledChoices
{
    // One flag per catalogue row, by index.
    QList<bool> selected;
    bool txt = true;
    bool tle = false;
    QString folder;
};
