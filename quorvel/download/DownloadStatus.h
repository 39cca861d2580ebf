#pragma once

#include "DownloadProgress.h"

#include <QString>

// Where a download run reports its progress: the status window, or a stand-in in tests.
class DownloadStatus
{
public:
    // Whether showing the window takes the keyboard: a run the scheduler started must not
    // take it from the window the user is typing in.
    enum class Focus
    {
        Take,
        Leave,
    };

    virtual ~DownloadStatus() = default;
    // Shows the window modeless, loading it first when it is not loaded.
    virtual void show(Focus focus) = 0;
    virtual void setText(const QString& text) = 0;
    virtual void append(const QString& text) = 0;
    // Gives the text the focus with the caret after its last character, so the newest line
    // is in view.
    virtual void showEnd() = 0;
    // Closes and unloads the window.
    virtual void close() = 0;
    // How far the file being fetched has come, beside the text, which it leaves as it is; a
    // stand-in that keeps the text alone ignores it.
    virtual void showProgress(const DownloadProgress&) {}
    // No file is being fetched now.
    virtual void endProgress() {}
};
