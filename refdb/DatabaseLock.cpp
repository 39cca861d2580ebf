#include "DatabaseLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace {
// A holder writes the lock file at once after creating it; one still unreadable after this
// long never will be.
constexpr std::chrono::milliseconds UnwrittenAfter{5000};

// QLockFile tells only the kind of failure; the system's reason is left in errno by the call
// that failed.
QString creationFailureReason(int error, QLockFile::LockError kind)
{
    if (error != 0)
        return QString::fromStdString(std::generic_category().message(error));
    return kind == QLockFile::PermissionError
               ? QCoreApplication::translate("DatabaseLock", "permission denied")
               : QCoreApplication::translate("DatabaseLock", "unknown error");
}
} // namespace

DatabaseLock::DatabaseLock(const QString& lockPath, std::chrono::milliseconds wait)
    : file_(lockPath)
{
    // Stale only when its process has ended: a long rebuild must keep its lock.
    file_.setStaleLockTime(0);
    const QDeadlineTimer deadline(wait);
    // QLockFile's own wait starts at 100 ms between tries; operations last a few milliseconds.
    unsigned long pauseMs = 1;
    for (;;) {
        errno = 0;
        if (file_.tryLock(0))
            return;
        if (file_.error() != QLockFile::LockFailedError) {
            reason_ = creationFailureReason(errno, file_.error());
            state_ = file_.error() == QLockFile::PermissionError ? State::ReadOnlyFolder
                                                                 : State::Uncreatable;
            return;
        }
        if (removeUnwrittenLock())
            continue;
        if (deadline.hasExpired()) {
            state_ = State::Busy;
            return;
        }
        QThread::msleep(pauseMs);
        pauseMs = std::min(pauseMs * 2, 32UL);
    }
}

WriteResult DatabaseLock::outcome() const
{
    switch (state_) {
    case State::Held:
        break;
    case State::Busy:
        return WriteResult::databaseBusy();
    case State::ReadOnlyFolder:
        return WriteResult::readOnlyFolder(QFileInfo(file_.fileName()).absolutePath());
    case State::Uncreatable:
        return WriteResult::fileFailure(
            file_.fileName(),
            QCoreApplication::translate("DatabaseLock", "the lock file cannot be created: %1")
                .arg(reason_));
    }
    return WriteResult::success();
}

QString DatabaseLock::whyNotRead() const
{
    switch (state_) {
    case State::Held:
    case State::ReadOnlyFolder:
        break;
    case State::Busy:
        return QCoreApplication::translate(
            "DatabaseLock", "The reference database is in use by another program; please try "
                            "again.");
    case State::Uncreatable:
        return QCoreApplication::translate("DatabaseLock", "%1 cannot be created: %2")
            .arg(QDir::toNativeSeparators(file_.fileName()), reason_);
    }
    return QString();
}

// Checked again under the removal lock that QLockFile takes for the stale files it removes, so
// that of two programs finding the same file only one removes it and none removes the lock that
// another has taken in its place. QLockFile's removal also leaves a file whose holder is still
// at work on it.
bool DatabaseLock::removeUnwrittenLock()
{
    if (!isUnwritten())
        return false;
    QLockFile removal(file_.fileName() + QStringLiteral(".rmlock"));
    return removal.tryLock(0) && isUnwritten() && file_.removeStaleLockFile();
}

bool DatabaseLock::isUnwritten() const
{
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (file_.getLockInfo(&pid, &hostName, &appName))
        return false;
    const QFileInfo lockFile(file_.fileName());
    if (!lockFile.exists())
        return false;
    // A clock set back makes the file's age negative; what counts is how far apart they are.
    const qint64 ageMs = lockFile.lastModified().msecsTo(QDateTime::currentDateTime());
    return std::abs(ageMs) > UnwrittenAfter.count();
}
