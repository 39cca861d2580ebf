#pragma once

#include "FileExtension.h"

#include <QList>
#include <QString>

// What a download fetches and where it stores it, whoever chose it: the main window's boxes when
// a person presses "Download", the scheduler's when a schedule fires.
struct DownloadChoices
{
    // One flag per catalogue row, by index; rows past the end are not selected.
    QList<bool> selected;
    // The target folder text as the user wrote it (see TargetFolder).
    QString folder;
    FileExtension extension = FileExtension::Tle;
};
