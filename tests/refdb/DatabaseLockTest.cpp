/*
 * Exercises the lock file lookup.lock that guards the database folder. A second program holding
 * the lock is played by the helper process, a crashed holder by a lock file written directly and
 * backdated, and an unusable folder by a path that is a plain file. Each case checks that a write
 * returns a WriteResult with the expected message and that a read reports the same reason through
 * its out-parameter. The read-only cases check that every read works while every change is refused
 * and the files stay unchanged.
 */
#include "QStringPrinting.h"
#include "ReadOnlyFolder.h"
#include "ReferenceDatabase.h"
#include "SampleRecords.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <system_error>

using namespace std::chrono_literals;

namespace {
const QString Page = QStringLiteral("<br>");
const QString Editor = QStringLiteral("\r\n");
// Long enough for a free lock, far shorter than the real wait.
constexpr std::chrono::milliseconds ShortWait = 100ms;

// Creates or overwrites the lock file with the given bytes, then moves its modification time back
// by age, so a test can make a lock look as old as it needs.
void writeLockFile(const QString& path, const QByteArray& content, std::chrono::seconds age)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
    // Written out first, or closing the file would write it and so date it now.
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-age.count()),
                                 QFileDevice::FileModificationTime));
}

// An unreadable file reads as a marker text instead of empty bytes, so a missing file cannot pass
// for an empty one in a comparison.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
} // namespace

TEST(DatabaseLock, ALiveHolderIsWaitedForAndNeverTakenOver)
{
    QTemporaryDir folder;
    QProcess holder;
    // The helper writes to its output once it holds the lock, so waiting for that output orders
    // the rest of the test after the lock is taken.
    holder.start(QStringLiteral(REFDB_TEST_HELPER), {"hold", folder.path(), "1000"});
    ASSERT_TRUE(holder.waitForReadyRead(10000)) << "the holder did not take the lock";
    // However old its lock file, a live holder keeps the lock.
    const QString lockPath = folder.filePath("lookup.lock");
    // Rewriting the file with its own bytes keeps the holder's record in it and changes only its
    // age.
    writeLockFile(lockPath, readBytes(lockPath), 1h);

    // With only ShortWait to wait, this database gives up while the holder still runs.
    ReferenceDatabase impatient(folder.path(), ShortWait);
    const WriteResult timedOut = impatient.AppendRecord("T", "t");
    EXPECT_FALSE(timedOut.ok());
    EXPECT_EQ(timedOut.message(), WriteResult::databaseBusy().message());
    // A read that waited in vain says so, and nothing of a change.
    const QString busyReading =
        QStringLiteral("The reference database is in use by another program; please try again.");
    QString whyNot;
    EXPECT_FALSE(impatient.readIndexNames(&whyNot).has_value());
    EXPECT_EQ(whyNot, busyReading);
    // LookupSatelliteInfo takes no out-parameter for a reason, so a busy database shows here only
    // as empty text.
    EXPECT_EQ(impatient.LookupSatelliteInfo(SampleRecords::name("H", 0), Page), "");
    whyNot.clear();
    EXPECT_FALSE(impatient.readSatelliteInfo(SampleRecords::name("H", 0), Page, &whyNot));
    EXPECT_EQ(whyNot, busyReading);

    // A call that waits long enough comes after the holder's whole operation.
    ReferenceDatabase database(folder.path());
    // With the default wait this call blocks until the holder is done, so the holder's first
    // sample record is listed before T.
    ASSERT_TRUE(database.AppendRecord("T", "t").ok());
    const std::optional<IndexListing> listing = database.readIndexNames();
    ASSERT_TRUE(listing.has_value());
    EXPECT_EQ(listing->names, QStringList({SampleRecords::name("H", 0), "T"}));
    ASSERT_TRUE(holder.waitForFinished());
    EXPECT_EQ(holder.exitCode(), 0);
}

namespace {
// A lock file whose holder cannot be read: a power cut came between creating and writing it.
struct UnwrittenCase
{
    const char* name;
    QByteArray content;
    std::chrono::seconds age;
    bool takenOver;
};

class UnwrittenLockFile : public ::testing::TestWithParam<UnwrittenCase>
{
};
} // namespace

// The lock file names no holder that can be read. The 10-second-old empty or zero-filled file is
// taken over at once, while the same empty file at age zero is treated as busy.
TEST_P(UnwrittenLockFile, IsTakenOverAtOnceOnlyWhenSecondsOld)
{
    QTemporaryDir folder;
    const QString lockPath = folder.filePath("lookup.lock");
    writeLockFile(lockPath, GetParam().content, GetParam().age);

    ReferenceDatabase database(folder.path(), ShortWait);
    const WriteResult appended = database.AppendRecord("X", "x");
    // A takeover must let the append through and then remove the lock file, leaving only the two
    // database files.
    if (GetParam().takenOver) {
        ASSERT_TRUE(appended.ok()) << appended.message().toStdString();
        EXPECT_EQ(database.LookupSatelliteInfo("X", Page), "x<br>");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
                  QStringList({"datafile.dat", "lookup.dat"}));
    } else {
        // A refused takeover leaves the lock file byte for byte as it was.
        EXPECT_EQ(appended.message(), WriteResult::databaseBusy().message());
        EXPECT_EQ(readBytes(lockPath), GetParam().content);
    }
}

// What a crash can leave: nothing, or blocks of zeros where the holder was to be written.
INSTANTIATE_TEST_SUITE_P(Cases, UnwrittenLockFile,
                         ::testing::Values(UnwrittenCase{"Empty", "", 10s, true},
                                           UnwrittenCase{"Zeros", QByteArray(64, '\0'), 10s, true},
                                           UnwrittenCase{"EmptyAndFresh", "", 0s, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// A folder where the lock file cannot be created for another reason than permission, and the
// system's reason.
struct UncreatableCase
{
    const char* name;
    std::function<QString(const QTemporaryDir&)> makeFolder;
    int error;
};

class UncreatableLockFile : public ::testing::TestWithParam<UncreatableCase>
{
};
} // namespace

TEST_P(UncreatableLockFile, IsReportedWithItsReasonNotAsBusy)
{
    QTemporaryDir temp;
    const QString folder = GetParam().makeFolder(temp);
    ASSERT_FALSE(folder.isEmpty());

    ReferenceDatabase database(folder);
    const WriteResult appended = database.AppendRecord("X", "x");
    EXPECT_FALSE(appended.ok());
    // The message names the lock file with the platform's separators, and its reason is the system
    // text for the case's error code, such as ENOTDIR when the folder path is a regular file.
    const QString lockPath = QDir::toNativeSeparators(folder + "/lookup.lock");
    EXPECT_TRUE(appended.message().contains(lockPath)) << appended.message().toStdString();
    const QString reason =
        QString::fromStdString(std::generic_category().message(GetParam().error));
    EXPECT_TRUE(appended.message().contains(reason)) << appended.message().toStdString();

    // A read says the same, and nothing of a change.
    QString whyNot;
    EXPECT_FALSE(database.readIndexNames(&whyNot).has_value());
    // A read gives just the path, the words cannot be created and the reason, with none of the
    // try-again wording of a busy lock.
    EXPECT_EQ(whyNot, lockPath + " cannot be created: " + reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, UncreatableLockFile,
                         ::testing::Values(UncreatableCase{"FolderIsAFile",
                                                           [](const QTemporaryDir& temp) {
                                                               QFile file(temp.filePath("file"));
                                                               return file.open(
                                                                          QIODevice::WriteOnly)
                                                                          ? file.fileName()
                                                                          : QString();
                                                           },
                                                           ENOTDIR}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
class ReadOnlyInstall : public ::testing::TestWithParam<ReadOnlyFolder::Way>
{
};

// What the user of a read-only folder finds, as a list of what is wrong.
QStringList readOnlyFindings(const QString& folder, const QByteArray& index, const QByteArray& data)
{
    // Failures are gathered as text instead of gtest assertions, so the whole list can be returned
    // through ReadOnlyFolder::run and compared with an empty list, printing every failure at once.
    QStringList wrong;
    const auto expect = [&wrong](bool holds, const QString& what) {
        if (!holds)
            wrong << what;
    };
    ReferenceDatabase database(folder, ShortWait);
    QString whyNot;
    const std::optional<IndexListing> listing = database.readIndexNames(&whyNot);
    expect(listing && listing->names == QStringList({"AO-7", "ISS"}),
           "the names are not listed: " + whyNot);
    expect(database.LookupSatelliteInfo("ISS", Page) == "Crew of 7<br>", "no notes on a page");
    expect(database.lookupSatelliteInfoBatch({"AO-7", "ISS"}, Page) ==
               QStringList({"Mode B<br>", "Crew of 7<br>"}),
           "no notes for a page of two");
    expect(database.readSatelliteInfo("AO-7", Editor, &whyNot) == QString("Mode B\r\n"),
           "no notes in the editor: " + whyNot);
    // Position 1 with length 7 reads the 8 bytes of Mode B with its CRLF, matching the first index
    // line.
    expect(database.ReadDataRecord(1, 7, Page) == "Mode B<br>", "no record by position");
    // A lower-case name finds ISS, so taken names are matched without regard to case.
    expect(database.NameIsTaken("iss"), "the name is not found taken");

    // Every change names the folder as read-only and stores nothing.
    const QString readOnly = WriteResult::readOnlyFolder(folder).message();
    expect(database.AppendRecord("NEW", "notes").message() == readOnly, "an add is not refused");
    if (listing) {
        expect(database.UpdateSelectedRecords(listing->names, {true}, "new", listing->fingerprint)
                       .message() == readOnly,
               "an update is not refused");
        expect(database.DeleteSelectedRecords(listing->names, {true}, listing->fingerprint)
                       .message() == readOnly,
               "a delete is not refused");
    }
    expect(database.createMissingFiles().message() == readOnly, "creating files is not refused");
    expect(readBytes(folder + "/lookup.dat") == index &&
               readBytes(folder + "/datafile.dat") == data,
           "the files changed");
    expect(QDir(folder).entryList(QDir::Files, QDir::Name) ==
               QStringList({"datafile.dat", "lookup.dat"}),
           "a file was made");
    return wrong;
}
} // namespace

TEST_P(ReadOnlyInstall, ShowsItsNotesAndRefusesChangesNamingTheFolder)
{
    // Some ways of making a folder read-only cannot be set up on every system; the reason given is
    // shown with the skip.
    if (const QString why = ReadOnlyFolder::unavailable(GetParam()); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    QTemporaryDir folder;
    // AO-7 starts at byte 1 with length 7, covering 8 bytes; ISS starts at byte 9 with length 10,
    // covering the next 11 bytes, which end the data file.
    const QByteArray index = "\"AO-7\",1,7\r\n\"ISS\",9,10\r\n";
    const QByteArray data = "Mode B\r\nCrew of 7\r\n";
    for (const auto& [name, bytes] : {std::pair{"lookup.dat", index}, {"datafile.dat", data}}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The findings are made inside run while the folder is read-only, and an empty list means
    // nothing was wrong.
    EXPECT_EQ(ReadOnlyFolder::run(GetParam(), folder.path(),
                                  [&] { return readOnlyFindings(folder.path(), index, data); }),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(Ways, ReadOnlyInstall,
                         ::testing::Values(ReadOnlyFolder::Way::PermissionBits,
                                           ReadOnlyFolder::Way::AnotherUsersFolder),
                         [](const auto& info) {
                             return info.param == ReadOnlyFolder::Way::PermissionBits
                                        ? std::string("PermissionBits")
                                        : std::string("AnotherUsersFolder");
                         });
