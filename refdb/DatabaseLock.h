#pragma once

#include <QLockFile>
#include <QString>

// The lock that keeps two programs from working on the database at once. Every operation,
// reading included, holds it for its whole run, so no reader sees a change half made. The lock
// file stays beside the database; a lock left by a process that has ended is taken over.
class DatabaseLock
{
public:
    // Waits up to ten seconds for the lock.
    explicit DatabaseLock(const QString& lockPath);

    bool isHeld() const { return file_.isLocked(); }

private:
    QLockFile file_;
};
