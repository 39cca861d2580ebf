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
//
// Where the user may not create the lock file (an installation owned by another user), no one
// but that folder's owner can change the database: reads go ahead there without the lock.
class DatabaseLock
{
public:
    // Far longer than any operation; a rebuild of 10,000 records takes well under a second.
    static constexpr std::chrono::milliseconds DefaultWait{10000};
    // For a step the user must not be kept waiting for: long enough for another program's read
    // or append, or a rebuild of a few thousand records.
    static constexpr std::chrono::milliseconds BriefWait{500};

    enum class State
    {
        Held,
        // Another program held it all the while.
        Busy,
        // The lock file cannot be created for lack of permission.
        ReadOnlyFolder,
        // The lock file cannot be created for another reason.
        Uncreatable,
    };

    // Waits up to wait for the lock.
    DatabaseLock(const QString& lockPath, std::chrono::milliseconds wait);

    State state() const { return state_; }
    // Success while the lock is held; otherwise why no change can be made.
    WriteResult outcome() const;
    // Why the files cannot be read; empty when they can, with the lock or in a read-only folder.
    QString whyNotRead() const;

private:
    bool removeUnwrittenLock();
    bool isUnwritten() const;

    QLockFile file_;
    State state_ = State::Held;
    // The system's reason when the lock file cannot be created.
    QString reason_;
};
