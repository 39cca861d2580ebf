#pragma once

#include "DownloadStatus.h"

#include <QStringList>

// The status text exactly as a run wrote it, and the window operations in order.
class RecordingStatus : public DownloadStatus
{
public:
    void show(Focus) override { events << "show"; }
    void setText(const QString& value) override { text = value; }
    void append(const QString& value) override { text += value; }
    void showEnd() override {}
    void close() override { events << "close"; }

    QString text;
    QStringList events;
};
