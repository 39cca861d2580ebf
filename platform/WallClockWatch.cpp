#include "WallClockWatch.h"

#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

WallClockWatch::WallClockWatch(QObject* parent) : QObject(parent)
{
#ifdef Q_OS_LINUX
    fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0)
        return;
    watch();
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WallClockWatch::told);
#endif
}

WallClockWatch::~WallClockWatch()
{
#ifdef Q_OS_LINUX
    delete notifier_;
    if (fd_ >= 0)
        ::close(fd_);
#endif
}

void WallClockWatch::watch()
{
#ifdef Q_OS_LINUX
    // A timer for a moment far ahead, on the clock that can be set: the kernel cancels it when
    // that clock is set, and on a resume, which is all it is for.
    constexpr time_t Decades = time_t(50) * 365 * 24 * 60 * 60;
    itimerspec far{};
    far.it_value.tv_sec = std::time(nullptr) + Decades;
    timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr);
#endif
}

void WallClockWatch::told()
{
#ifdef Q_OS_LINUX
    // Cancelled (ECANCELED) or, after some decades, expired: either way it is read, set again,
    // and the listener works out its wait anew.
    std::uint64_t expirations = 0;
    [[maybe_unused]] const ssize_t read = ::read(fd_, &expirations, sizeof expirations);
    watch();
    emit clockChanged();
#endif
}
