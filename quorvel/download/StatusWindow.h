#pragma once

#include "DownloadStatus.h"

#include <QPointer>

class Dialog;

// The status window as a download run sees it: Dialog is loaded when a run shows it and none
// is open, and unloaded when it closes. A window the user closes during a run just stops
// showing that run's text.
class StatusWindow : public DownloadStatus
{
public:
    StatusWindow() = default;
    ~StatusWindow() override;
    StatusWindow(const StatusWindow&) = delete;
    StatusWindow& operator=(const StatusWindow&) = delete;

    void show(Focus focus) override;
    void setText(const QString& text) override;
    void append(const QString& text) override;
    void showEnd() override;
    void close() override;
    void showProgress(const DownloadProgress& progress) override;
    void endProgress() override;

    // The loaded window, or null.
    Dialog* dialog() const;

private:
    QPointer<Dialog> dialog_;
};
