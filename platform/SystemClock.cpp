#include "SystemClock.h"

#include <QElapsedTimer>
#include <QFile>
#include <ctime>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::steadyMs() const
{
#ifdef CLOCK_BOOTTIME
    // Unlike the monotonic clock, this one counts the time spent suspended.
    timespec reading{};
    if (clock_gettime(CLOCK_BOOTTIME, &reading) == 0)
        return qint64(reading.tv_sec) * 1000 + reading.tv_nsec / 1000000;
#endif
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

QString SystemClock::bootId() const
{
    // Set once by the kernel at boot: read once.
    static const QString id = [] {
        QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(file.read(64).trimmed());
    }();
    return id;
}
