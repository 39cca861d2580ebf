/*
 * Checks that SingleInstance lets only one start claim a folder. A later start's claim fails, and
 * its askOwnerToShow makes the owner emit showRequested. Once the owner is destroyed, a new start
 * can claim again. A lock file and socket file left behind by a dead process do not block a new
 * claim.
 */
#include "SingleInstance.h"

#include <QFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

TEST(SingleInstanceTest, TheFirstStartRunsAndALaterOneAsksItToShowItsWindow)
{
    QTemporaryDir folder;
    auto first = std::make_unique<SingleInstance>(folder.path());
    ASSERT_TRUE(first->claim());
    QSignalSpy shown(first.get(), &SingleInstance::showRequested);

    SingleInstance later(folder.path());
    EXPECT_FALSE(later.claim());
    EXPECT_TRUE(later.askOwnerToShow());
    // The spy's wait runs the event loop, so the owner can receive the request; it returns false
    // if no signal comes within 2 s.
    EXPECT_TRUE(shown.wait(2000));
    EXPECT_EQ(shown.size(), 1);

    // Once the first has ended, the next start runs.
    first.reset();
    SingleInstance next(folder.path());
    EXPECT_TRUE(next.claim());
}

TEST(SingleInstanceTest, ALockLeftByAStartThatDiedIsTakenOver)
{
    QTemporaryDir folder;
    // As the lock of a process that is no longer there reads, with its socket left behind.
    QFile lock(folder.filePath("quorvel.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The last line is this machine's own host name, so the lock reads as one left on this
    // computer.
    lock.write("4194300\nquorvel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(folder.filePath("quorvel.socket"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();

    SingleInstance start(folder.path());
    ASSERT_TRUE(start.claim());
    QSignalSpy shown(&start, &SingleInstance::showRequested);
    // A temporary instance that never claimed the folder can still reach the owner that took over
    // the stale lock.
    EXPECT_TRUE(SingleInstance(folder.path()).askOwnerToShow());
    EXPECT_TRUE(shown.wait(2000));
}
