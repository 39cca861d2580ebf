#include "DataRecord.h"
#include "QStringPrinting.h"
#include "ReferenceDatabase.h"
#include "SampleRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {
const QString Editor = QStringLiteral("\r\n");

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Rebuilds force their files to disk, which makes hundreds of them take most of a minute on a
// disk; in a folder in memory, where the system has one, they take seconds.
QString scratchFolderTemplate()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString parent =
        memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return parent + QStringLiteral("/damaged-index-XXXXXX");
}

QList<bool> selecting(qsizetype count, qsizetype row)
{
    QList<bool> selected(count, false);
    selected[row] = true;
    return selected;
}
} // namespace

// Names that a new entry cannot have, as another tool or damage leaves them: a quote where the
// name's opening quote was, a quote inside an unquoted name.
TEST(DamagedIndex, RebuildsCarryEveryNameThroughAsRead)
{
    QTemporaryDir folder;
    ReferenceDatabase database(folder.path());
    writeBytes(folder.filePath("lookup.dat"), "X\"Y,1,4\r\n"
                                              "\"ok\",6,4\r\n"
                                              "Z\"zz\",11,4\r\n");
    writeBytes(folder.filePath("datafile.dat"), "xxx\r\nooo\r\nzzz\r\n");

    IndexListing listed = database.readIndexNames().value();
    ASSERT_EQ(listed.names, QStringList({"X\"Y", "ok", "Z\"zz\""}));
    ASSERT_TRUE(
        database.UpdateSelectedRecords(listed.names, selecting(3, 2), "new", listed.fingerprint)
            .ok());
    EXPECT_EQ(readBytes(folder.filePath("lookup.dat")), QByteArray("X\"Y,1,4\r\n"
                                                                   "\"ok\",6,4\r\n"
                                                                   "Z\"zz\",11,4\r\n"));
    EXPECT_EQ(readBytes(folder.filePath("datafile.dat")), QByteArray("xxx\r\nooo\r\nnew\r\n"));

    listed = database.readIndexNames().value();
    ASSERT_TRUE(
        database.DeleteSelectedRecords(listed.names, selecting(3, 1), listed.fingerprint).ok());
    EXPECT_EQ(readBytes(folder.filePath("lookup.dat")), QByteArray("X\"Y,1,4\r\n"
                                                                   "Z\"zz\",6,4\r\n"));
    EXPECT_EQ(readBytes(folder.filePath("datafile.dat")), QByteArray("xxx\r\nnew\r\n"));
    EXPECT_EQ(database.LookupSatelliteInfo("Z\"zz\"", Editor), "new\r\n");

    // A name the index does not hold must still suit a new entry.
    listed = database.readIndexNames().value();
    const WriteResult refused = database.UpdateSelectedRecords(
        listed.names + QStringList("new \"name\""), {}, "", listed.fingerprint);
    EXPECT_EQ(refused.message(), WriteResult::nameRefused().message());
}

namespace {
// An entry as another writer left it: what stands before its numbers, and its record's bytes.
struct ForeignEntryCase
{
    const char* name;
    QByteArray nameField;
    QString listed;
    QByteArray record;
};

class ForeignEntry : public ::testing::TestWithParam<ForeignEntryCase>
{
};

QByteArray numbers(qsizetype start, qsizetype size)
{
    return ',' + QByteArray::number(start) + ',' + QByteArray::number(size - 1) + "\r\n";
}
} // namespace

// Whatever else an Update or a Delete changes, such an entry keeps its name field and its
// record byte for byte; only its position moves.
TEST_P(ForeignEntry, IsCarriedThroughUpdateAndDeleteByteForByte)
{
    const ForeignEntryCase& c = GetParam();
    QTemporaryDir folder;
    ReferenceDatabase database(folder.path());
    // Unreferenced bytes first, so that every rebuild moves the entry.
    writeBytes(folder.filePath("lookup.dat"), c.nameField + numbers(4, c.record.size()) + "\"ok\"" +
                                                  numbers(4 + c.record.size(), 5));
    writeBytes(folder.filePath("datafile.dat"), "---" + c.record + "ooo\r\n");

    IndexListing listed = database.readIndexNames().value();
    ASSERT_EQ(listed.names, QStringList({c.listed, "ok"}));
    EXPECT_EQ(database.LookupSatelliteInfo(c.listed, Editor), DataRecord::toText(c.record, Editor));
    ASSERT_TRUE(
        database.UpdateSelectedRecords(listed.names, selecting(2, 1), "new", listed.fingerprint)
            .ok());
    EXPECT_EQ(readBytes(folder.filePath("lookup.dat")), c.nameField + numbers(1, c.record.size()) +
                                                            "\"ok\"" +
                                                            numbers(1 + c.record.size(), 5));
    EXPECT_EQ(readBytes(folder.filePath("datafile.dat")), c.record + "new\r\n");

    listed = database.readIndexNames().value();
    ASSERT_TRUE(
        database.DeleteSelectedRecords(listed.names, selecting(2, 1), listed.fingerprint).ok());
    EXPECT_EQ(readBytes(folder.filePath("lookup.dat")), c.nameField + numbers(1, c.record.size()));
    EXPECT_EQ(readBytes(folder.filePath("datafile.dat")), c.record);
    EXPECT_EQ(database.LookupSatelliteInfo(c.listed, Editor), DataRecord::toText(c.record, Editor));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignEntry,
    ::testing::Values(
        // An older writer without quote escapes.
        ForeignEntryCase{"QuotesInsideTheName", "\"AO-7 \"Oscar\"\"", "AO-7 \"Oscar\"",
                         "Mode B\r\nOscar 7\r\n"},
        ForeignEntryCase{"Latin1NameAndRecord", "\"M\xc9T\xc9O\"",
                         QString::fromUtf8("M\xc3\x89T\xc3\x89O"), "\xe9t\xe9\r\n"},
        ForeignEntryCase{"Unquoted", "X\"Y", "X\"Y", "xxx\r\n"},
        ForeignEntryCase{"LoneLineFeedsAndNoLastLineEnd", "\"LF\"", "LF", "a\nb\r\n\r\nc"},
        ForeignEntryCase{"BlanksAroundTheText", "\"T\"", "T", "  padded  \r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Random damage to the index of a real-sized database: one byte changed, put in or taken out,
// or a run of up to 64 bytes overwritten. Whatever names the index then gives, an Update and a
// Delete from its list work and keep every other entry with its notes.
TEST(DamagedIndex, RandomCorruptionsLeaveTheDatabaseChangeable)
{
    constexpr int Records = 1000;
    constexpr int Corruptions = 300;
    QTemporaryDir folder(scratchFolderTemplate());
    ASSERT_TRUE(folder.isValid());
    ReferenceDatabase database(folder.path());
    ASSERT_TRUE(SampleRecords::append(database, "D", Records).ok());
    const QByteArray index = readBytes(folder.filePath("lookup.dat"));
    const QByteArray data = readBytes(folder.filePath("datafile.dat"));

    std::mt19937 random(20260110);
    const auto below = [&](qsizetype bound) {
        return std::uniform_int_distribution<qsizetype>(0, bound - 1)(random);
    };
    for (int corruption = 0; corruption < Corruptions; ++corruption) {
        QByteArray damaged = index;
        const qsizetype at = below(damaged.size());
        const char byte = static_cast<char>(below(256));
        switch (below(4)) {
        case 0:
            damaged[at] = byte;
            break;
        case 1:
            damaged.insert(at, byte);
            break;
        case 2:
            damaged.remove(at, 1);
            break;
        default:
            for (qsizetype i = at; i < std::min(at + 1 + below(64), damaged.size()); ++i)
                damaged[i] = static_cast<char>(below(256));
        }
        SCOPED_TRACE(::testing::Message() << "corruption " << corruption << " at byte " << at);
        writeBytes(folder.filePath("lookup.dat"), damaged);
        writeBytes(folder.filePath("datafile.dat"), data);

        const IndexListing before = database.readIndexNames().value();
        const QStringList notes = database.lookupSatelliteInfoBatch(before.names, Editor);
        const WriteResult updated =
            database.UpdateSelectedRecords(before.names, {}, "", before.fingerprint);
        ASSERT_TRUE(updated.ok()) << updated.message().toStdString();
        const IndexListing rebuilt = database.readIndexNames().value();
        ASSERT_EQ(rebuilt.names, before.names);
        // Kept records pass through the rebuild's trimming of their ends.
        const QStringList kept = database.lookupSatelliteInfoBatch(rebuilt.names, Editor);
        for (qsizetype i = 0; i < notes.size(); ++i) {
            ASSERT_EQ(DataRecord::TrimRecordText(kept[i]), DataRecord::TrimRecordText(notes[i]))
                << before.names[i].toStdString();
        }

        const qsizetype row = below(rebuilt.names.size());
        const WriteResult deleted = database.DeleteSelectedRecords(
            rebuilt.names, selecting(rebuilt.names.size(), row), rebuilt.fingerprint);
        ASSERT_TRUE(deleted.ok()) << deleted.message().toStdString();
        QStringList left = rebuilt.names;
        left.removeAt(row);
        ASSERT_EQ(database.readIndexNames().value().names, left);
    }
}
