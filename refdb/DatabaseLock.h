#pragma once

#include "WriteResult.h"

#include <QLockFile>
#include <QString>
#include <chrono>

// The lock that keeps two programs from working on the database at once. Every operation,
// reading included, holds it for its whole run, so no reader sees a change half made. The lock
// file stays beside the database. A lock whose holder is alive is never taken over, however old;
// one left by a process that has ended is, and so is one whose holder cannot be read once it is
// a few seconds old: a power cut came between creating the file and writing it.
class DatabaseLock
{
public:
    // Far longer than any operation; a rebuild of 10,000 records takes well under a second.
    static constexpr std::chrono::milliseconds DefaultWait{10000};

    // Waits up to wait for the lock.
    DatabaseLock(const QString& lockPath, std::chrono::milliseconds wait);

    // Success while the lock is held; otherwise why it is not: another program held it all the
    // while, or the lock file cannot be created.
    const WriteResult& outcome() const { return outcome_; }

private:
    bool removeUnwrittenLock();
    bool isUnwritten() const;

    QLockFile file_;
    WriteResult outcome_;
};
