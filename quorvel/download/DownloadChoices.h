#pragma once

#include <QList>
#include <QString>
#include <functional>

// What a download run takes from the main window, and how it writes back.
struct DownloadChoices
{
    // One flag per catalogue row, by index; rows past the end are not selected.
    QList<bool> selected;
    // The target folder box as it reads when the run starts.
    QString folderText;
    // The sky-chart program's install folder as read, "Not Found" when nothing is stored.
    QString installFolder;
    // True while ".txt" is chosen, false for ".tle"; asked anew for every file saved.
    std::function<bool()> textExtension;
    // Called with the folder text when the run replaces it (the home folder for an empty box).
    std::function<void(const QString&)> showFolderText;
    // A scheduled run, which no one may be there to answer: it asks nothing, fetches the
    // combined file when it is selected (the user agreed to it when arming), and reports in the
    // status window what a manual run shows in a message box.
    bool unattended = false;
    // The line the run's report opens with; none when empty.
    QString heading;
};
