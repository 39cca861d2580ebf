#pragma once

#include <QObject>

class QSocketNotifier;

// Says when the time of day was set, or the machine woke from a suspend, as the system tells it
// (on Linux a real-time timer that the kernel cancels when the clock is set): a program that
// sleeps until a moment of the day must then work out its wait anew. Where the system tells
// nothing, it never speaks, and a coarse check of the caller's own has to do.
class WallClockWatch : public QObject
{
    Q_OBJECT
public:
    explicit WallClockWatch(QObject* parent = nullptr);
    ~WallClockWatch() override;
    WallClockWatch(const WallClockWatch&) = delete;
    WallClockWatch& operator=(const WallClockWatch&) = delete;

signals:
    void clockChanged();

private:
    void watch();
    void told();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
