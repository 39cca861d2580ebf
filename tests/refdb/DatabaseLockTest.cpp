#include "QStringPrinting.h"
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
#include <unistd.h>

using namespace std::chrono_literals;

namespace {
const QString Page = QStringLiteral("<br>");
// Long enough for a free lock, far shorter than the real wait.
constexpr std::chrono::milliseconds ShortWait = 100ms;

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
    holder.start(QStringLiteral(REFDB_TEST_HELPER), {"hold", folder.path(), "1000"});
    ASSERT_TRUE(holder.waitForReadyRead(10000)) << "the holder did not take the lock";
    // However old its lock file, a live holder keeps the lock.
    const QString lockPath = folder.filePath("lookup.lock");
    writeLockFile(lockPath, readBytes(lockPath), 1h);

    ReferenceDatabase impatient(folder.path(), ShortWait);
    const WriteResult timedOut = impatient.AppendRecord("T", "t");
    EXPECT_FALSE(timedOut.ok());
    EXPECT_EQ(timedOut.message(), WriteResult::databaseBusy().message());
    QString whyNot;
    EXPECT_FALSE(impatient.readIndexNames(&whyNot).has_value());
    EXPECT_EQ(whyNot, WriteResult::databaseBusy().message());
    EXPECT_EQ(impatient.LookupSatelliteInfo(SampleRecords::name("H", 0), Page), "");
    whyNot.clear();
    EXPECT_FALSE(impatient.readSatelliteInfo(SampleRecords::name("H", 0), Page, &whyNot));
    EXPECT_EQ(whyNot, WriteResult::databaseBusy().message());

    // A call that waits long enough comes after the holder's whole operation.
    ReferenceDatabase database(folder.path());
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

TEST_P(UnwrittenLockFile, IsTakenOverAtOnceOnlyWhenSecondsOld)
{
    QTemporaryDir folder;
    const QString lockPath = folder.filePath("lookup.lock");
    writeLockFile(lockPath, GetParam().content, GetParam().age);

    ReferenceDatabase database(folder.path(), ShortWait);
    const WriteResult appended = database.AppendRecord("X", "x");
    if (GetParam().takenOver) {
        ASSERT_TRUE(appended.ok()) << appended.message().toStdString();
        EXPECT_EQ(database.LookupSatelliteInfo("X", Page), "x<br>");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
                  QStringList({"datafile.dat", "lookup.dat"}));
    } else {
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
// A folder where the lock file cannot be created, and the system's reason.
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
    if (GetParam().error == EACCES && ::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root; the not-a-folder case runs instead";
    QTemporaryDir temp;
    const QString folder = GetParam().makeFolder(temp);
    ASSERT_FALSE(folder.isEmpty());

    ReferenceDatabase database(folder);
    const WriteResult appended = database.AppendRecord("X", "x");
    EXPECT_FALSE(appended.ok());
    EXPECT_TRUE(appended.message().contains(QDir::toNativeSeparators(folder + "/lookup.lock")))
        << appended.message().toStdString();
    const QString reason =
        QString::fromStdString(std::generic_category().message(GetParam().error));
    EXPECT_TRUE(appended.message().contains(reason)) << appended.message().toStdString();
    EXPECT_FALSE(database.readIndexNames().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UncreatableLockFile,
    ::testing::Values(UncreatableCase{"FolderIsAFile",
                                      [](const QTemporaryDir& temp) {
                                          QFile file(temp.filePath("file"));
                                          return file.open(QIODevice::WriteOnly) ? file.fileName()
                                                                                 : QString();
                                      },
                                      ENOTDIR},
                      UncreatableCase{"ReadOnlyFolder",
                                      [](const QTemporaryDir& temp) {
                                          QDir(temp.path()).mkdir("readonly");
                                          const QString path = temp.filePath("readonly");
                                          QFile::setPermissions(path,
                                                                QFile::ReadOwner | QFile::ExeOwner);
                                          return path;
                                      },
                                      EACCES}),
    [](const auto& info) { return std::string(info.param.name); });
