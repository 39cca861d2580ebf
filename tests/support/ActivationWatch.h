#pragma once

#include <QSocketNotifier>
#include <QStringList>
#include <memory>

struct xcb_connection_t;

// Every window the window manager makes the active one (_NET_ACTIVE_WINDOW), from the watch's
// start on, as the changes come: a connection of its own to the X server tells it of each, so
// the watch costs nothing while nothing changes. Windows are named by xdotool's window ids.
class ActivationWatch
{
public:
    ActivationWatch();
    ~ActivationWatch();

    // The active window when the watch began ("0" for none), then every one made active since,
    // in order. The moments with none active between two are left out: a window manager may
    // pass through none on its way from one window to the next.
    QStringList windows();
    // The windows made active since the watch began.
    QStringList changes();

private:
    void takeEvents();
    QString activeWindow();

    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    unsigned activeAtom_ = 0;
    QStringList windows_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
