#include "DatabaseLock.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

namespace {
// Far longer than any operation; a rebuild of 10,000 records takes well under a second.
constexpr int WaitMs = 10000;
} // namespace

DatabaseLock::DatabaseLock(const QString& lockPath) : file_(lockPath)
{
    // Stale only when its process has ended: a long rebuild must keep its lock.
    file_.setStaleLockTime(0);
    const QDeadlineTimer deadline(WaitMs);
    // QLockFile's own wait starts at 100 ms between tries; operations last a few milliseconds.
    unsigned long pauseMs = 1;
    while (!file_.tryLock(0)) {
        if (file_.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return;
        QThread::msleep(pauseMs);
        pauseMs = std::min(pauseMs * 2, 32UL);
    }
}
