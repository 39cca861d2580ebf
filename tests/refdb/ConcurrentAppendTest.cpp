#include "QStringPrinting.h"
#include "ReferenceDatabase.h"
#include "SampleRecords.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString Editor = QStringLiteral("\r\n");
constexpr int PerWriter = 500;

bool running(QProcess& process)
{
    process.waitForFinished(0);
    return process.state() != QProcess::NotRunning;
}
} // namespace

TEST(ConcurrentAppend, TwoWritersAndAReaderKeepEveryRecordWhole)
{
    QTemporaryDir folder;
    const QStringList writers = {"A", "B"};
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(REFDB_TEST_HELPER),
                {"append", folder.path(), writers[0], QString::number(PerWriter)});
    second.start(QStringLiteral(REFDB_TEST_HELPER),
                 {"append", folder.path(), writers[1], QString::number(PerWriter)});
    ASSERT_TRUE(first.waitForStarted() && second.waitForStarted());

    // Meanwhile this process reads: a record is either not there yet or whole and its own.
    ReferenceDatabase database(folder.path());
    int number = 0;
    do {
        for (const QString& writer : writers) {
            const QString text =
                database.LookupSatelliteInfo(SampleRecords::name(writer, number), Editor);
            if (!text.isEmpty()) {
                EXPECT_EQ(text, SampleRecords::text(writer, number) + Editor);
            }
        }
        number = (number + 37) % PerWriter;
    } while (running(first) || running(second));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    QStringList names;
    QStringList texts;
    qint64 dataSize = 0;
    for (const QString& writer : writers) {
        for (int i = 0; i < PerWriter; ++i) {
            names.append(SampleRecords::name(writer, i));
            texts.append(SampleRecords::text(writer, i) + Editor);
            dataSize += texts.last().toUtf8().size();
        }
    }
    QStringList indexed = database.readIndexNames();
    EXPECT_EQ(indexed.size(), 2 * PerWriter);
    indexed.sort();
    EXPECT_EQ(indexed, names);
    EXPECT_EQ(database.lookupSatelliteInfoBatch(names, Editor), texts);
    // No bytes lost or doubled between the records.
    EXPECT_EQ(QFileInfo(folder.filePath("datafile.dat")).size(), dataSize);
}
