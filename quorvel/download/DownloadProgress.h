#pragma once

#include <QString>

// How far the fetch of one file has come, in the words the status window and the tray use.
struct DownloadProgress
{
    QString file; // as the user knows it: "amateur.txt"
    qint64 received = 0;
    qint64 total = -1; // -1 while the length is not known
    // Which of the run's files it is, from 1, and how many the run was asked for.
    int index = 0;
    int count = 0;

    // The share received in percent, 0 to 100; -1 where the length is not known.
    int percent() const;
    // "9.4 KB of 18.7 KB", or "512 bytes received" where the length is not known, in the
    // user's locale.
    QString bytesText() const;
    // One line for the tray icon's tip: "Downloading amateur.txt: 35%, 1.2 MB of 3.4 MB".
    QString tipLine() const;
};
