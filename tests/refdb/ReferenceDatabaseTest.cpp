/*
 * Drives ReferenceDatabase against files in a temporary folder and checks the exact bytes it
 * leaves in lookup.dat, the index of quoted names with a start and a length, and in datafile.dat,
 * where the record texts sit back to back. Appends, single and batch lookups, name checks, and
 * rebuilds through UpdateSelectedRecords and DeleteSelectedRecords are each compared with byte
 * strings worked out by hand. Each update or delete is passed the index fingerprint read just
 * before it, through listed(). A parameterised suite feeds damaged index and data files to both
 * lookup paths and expects either the bytes that exist or nothing.
 */
#include "ReferenceDatabase.h"
#include "QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Lookups put the separator after each stored line, so the record "abc\r\n" reads back as
// "abc<br>" with Page and as "abc\r\n" with Editor.
const QString Page = QStringLiteral("<br>");
const QString Editor = QStringLiteral("\r\n");

// A database in a temporary program folder, with its files at hand as bytes.
class DatabaseFixture
{
public:
    DatabaseFixture() : database(temp.path()) {}

    QString path(const QString& name) const { return temp.filePath(name); }

    // An ASSERT failure here returns only from write itself; the calling test goes on, with the
    // failure recorded.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // compare the same.
    QByteArray bytes(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Plain files only, sorted by name, so a comparison with a fixed list also catches scratch or
    // rebuild files left behind.
    QStringList files() const { return QDir(temp.path()).entryList(QDir::Files, QDir::Name); }

    // The index as the editor lists it before an update or delete.
    IndexFingerprint listed() const { return database.readIndexNames().value().fingerprint; }

    // temp is declared before database, so it is built first and temp.path() is already valid in
    // the constructor; database is destroyed before the folder goes.
    QTemporaryDir temp;
    ReferenceDatabase database;
};

class ReferenceDatabaseTest : public ::testing::Test, public DatabaseFixture
{
};
} // namespace

TEST_F(ReferenceDatabaseTest, AppendStoresRecordsBackToBackAndIndexesThem)
{
    const QString text54(54, QLatin1Char('x'));
    // Each record is stored as its text without outer blanks and line ends, plus one \r\n: 54 x's
    // fill bytes 1 to 56, "abc\r\n" follows at 57, and the blank text leaves a bare \r\n at 62.
    ASSERT_TRUE(database.AppendRecord("25544 ISS (ZARYA)", text54).ok());
    ASSERT_TRUE(database.AppendRecord(" Hubble ", "\r\n  abc \r\n").ok());
    ASSERT_TRUE(database.AppendRecord("blank", " \r\n ").ok());

    // The name exactly as given, start = data before + 1, length = bytes written - 1.
    EXPECT_EQ(bytes("lookup.dat"), QByteArray("\"25544 ISS (ZARYA)\",1,55\r\n"
                                              "\" Hubble \",57,4\r\n"
                                              "\"blank\",62,1\r\n"));
    EXPECT_EQ(bytes("datafile.dat"), text54.toLatin1() + "\r\nabc\r\n\r\n");
    // An empty record gives the separator alone; ReadDataRecord reads by start and length without
    // the index.
    EXPECT_EQ(database.LookupSatelliteInfo(" Hubble ", Page), "abc<br>");
    EXPECT_EQ(database.LookupSatelliteInfo(" Hubble ", Editor), "abc\r\n");
    EXPECT_EQ(database.LookupSatelliteInfo("blank", Page), "<br>");
    EXPECT_EQ(database.ReadDataRecord(57, 4, Page), "abc<br>");
}

TEST_F(ReferenceDatabaseTest, AppendStartsAfterAnExistingDataFile)
{
    // With 100 bytes already present, "two\r\nlines\r\n" takes 12 bytes from 101, so its entry is
    // 101,11.
    write("datafile.dat", QByteArray(100, 'u'));
    ASSERT_TRUE(database.AppendRecord("X", "two\r\nlines").ok());
    EXPECT_EQ(bytes("lookup.dat"), QByteArray("\"X\",101,11\r\n"));
    EXPECT_EQ(database.LookupSatelliteInfo("X", Page), "two<br>lines<br>");
}

TEST_F(ReferenceDatabaseTest, AppendStartsANewLineAfterAnUnendedIndexLine)
{
    // The index has no final line end, so the append must add one before its own line or the two
    // entries would run together; the 5 data bytes put B's record at 6.
    write("lookup.dat", "\"A\",1,4");
    write("datafile.dat", "aaa\r\n");
    ASSERT_TRUE(database.AppendRecord("B", "bbb").ok());
    EXPECT_EQ(bytes("lookup.dat"), QByteArray("\"A\",1,4\r\n\"B\",6,4\r\n"));
    EXPECT_EQ(database.lookupSatelliteInfoBatch({"A", "B"}, Page),
              QStringList({"aaa<br>", "bbb<br>"}));
}

TEST_F(ReferenceDatabaseTest, FreshFolderHasNoNotesAndTheOldScratchFileIsLeftAlone)
{
    // A lookup in an empty folder creates both database files, empty, and leaves tempfile.dat as
    // it is, before and after an append.
    write("tempfile.dat", "stale");
    EXPECT_EQ(database.LookupSatelliteInfo("ISS", Page), "");
    EXPECT_EQ(files(), QStringList({"datafile.dat", "lookup.dat", "tempfile.dat"}));
    EXPECT_EQ(bytes("lookup.dat"), "");
    EXPECT_EQ(bytes("datafile.dat"), "");
    EXPECT_FALSE(database.NameIsTaken("ISS"));

    ASSERT_TRUE(database.AppendRecord("ISS", "notes").ok());
    EXPECT_EQ(database.LookupSatelliteInfo("ISS", Page), "notes<br>");
    EXPECT_EQ(bytes("tempfile.dat"), "stale");
}

TEST_F(ReferenceDatabaseTest, ReadsThatFailSayWhichFile)
{
    // A folder with the index's name makes it unreadable; the message gives the file's path with
    // the platform's separators.
    ASSERT_TRUE(QDir(temp.path()).mkdir("lookup.dat"));
    QString whyNot;
    EXPECT_FALSE(database.readIndexNames(&whyNot).has_value());
    const QString indexUnreadable =
        QDir::toNativeSeparators(path("lookup.dat")) + " cannot be read.";
    EXPECT_EQ(whyNot, indexUnreadable);
    whyNot.clear();
    EXPECT_FALSE(database.readSatelliteInfo("X", Editor, &whyNot).has_value());
    EXPECT_EQ(whyNot, indexUnreadable);

    ASSERT_TRUE(QDir(temp.path()).rmdir("lookup.dat"));
    write("lookup.dat", "\"X\",1,4\r\n");
    // With the index readable and the data file replaced by a folder, the message names the data
    // file instead.
    ASSERT_TRUE(QFile::remove(path("datafile.dat")));
    ASSERT_TRUE(QDir(temp.path()).mkdir("datafile.dat"));
    whyNot.clear();
    EXPECT_FALSE(database.readSatelliteInfo("X", Editor, &whyNot).has_value());
    EXPECT_EQ(whyNot, QDir::toNativeSeparators(path("datafile.dat")) + " cannot be read.");
    // Without an entry there is nothing to read.
    EXPECT_EQ(database.readSatelliteInfo("Y", Editor), QString());
}

TEST_F(ReferenceDatabaseTest, LookupTakesTheFirstEntryOfExactlyThatName)
{
    for (const auto& [name, text] : {std::pair{"iss", "lower"},
                                     {" ISS", "leading blank"},
                                     {"ISS ", "trailing blank"},
                                     {"ISS", "first"},
                                     {"ISS", "second"},
                                     {"Ärger 衛星", "not ASCII"}})
        ASSERT_TRUE(database.AppendRecord(name, text).ok());
    // Lookup is exact and takes the first matching entry: ISS gives "first", never "second", and
    // differs from Iss, iss and the blank-padded names; a similar non-ASCII name does not match.
    // Batch and single lookups must agree element by element.
    const QStringList names = {"ISS",     "Iss", "iss",        " ISS",      "ISS ",
                               "missing", "ISS", "Ärger 衛星", "Arger 衛星"};
    const QStringList texts = {"first<br>",
                               "",
                               "lower<br>",
                               "leading blank<br>",
                               "trailing blank<br>",
                               "",
                               "first<br>",
                               "not ASCII<br>",
                               ""};
    EXPECT_EQ(database.lookupSatelliteInfoBatch(names, Page), texts);
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(database.LookupSatelliteInfo(names[i], Page), texts[i]) << names[i].toStdString();
}

TEST_F(ReferenceDatabaseTest, NameIsTakenIgnoresCaseAndSurroundingBlanks)
{
    // Unlike lookup, NameIsTaken compares trimmed names without regard to case; an empty name does
    // not match.
    ASSERT_TRUE(database.AppendRecord("  ISS (ZARYA) ", "x").ok());
    EXPECT_TRUE(database.NameIsTaken("iss (zarya)"));
    EXPECT_TRUE(database.NameIsTaken(" Iss (Zarya)   "));
    EXPECT_FALSE(database.NameIsTaken("iss"));
    EXPECT_FALSE(database.NameIsTaken(""));
}

TEST_F(ReferenceDatabaseTest, NameWithQuoteOrLineEndIsRefusedAndNothingIsWritten)
{
    // The bytes are kept so the loop can show that neither a refused append nor a refused update
    // changes the files.
    ASSERT_TRUE(database.AppendRecord("kept", "kept").ok());
    const QByteArray index = bytes("lookup.dat");
    const QByteArray data = bytes("datafile.dat");
    for (const char* name : {"say \"hi\"", "two\rlines", "two\nlines"}) {
        const WriteResult appended = database.AppendRecord(QString::fromLatin1(name), "text");
        EXPECT_FALSE(appended.ok()) << name;
        EXPECT_TRUE(appended.message().contains("double quote")) << name;
        // The bad name comes second in the list, so the update must refuse before it writes
        // anything, not just skip that entry.
        const WriteResult updated =
            database.UpdateSelectedRecords({"kept", QString::fromLatin1(name)}, {}, "", listed());
        EXPECT_FALSE(updated.ok()) << name;
        EXPECT_TRUE(updated.message().contains("double quote")) << name;
    }
    EXPECT_EQ(bytes("lookup.dat"), index);
    EXPECT_EQ(bytes("datafile.dat"), data);
}

TEST_F(ReferenceDatabaseTest, RecordPastTheSigned32BitRangeIsRefused)
{
    // A sparse file stands in for a data file of nearly 2 GB.
    const qint64 size = 2147483647 - 10;
    QFile data(path("datafile.dat"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly) && data.resize(size));
    data.close();

    // The 10 x's need 12 bytes from 2147483638, so the last byte would be 2147483649, past
    // 2147483647; the refusal leaves both files as they were.
    const WriteResult refused = database.AppendRecord("big", QString(10, QLatin1Char('x')));
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.message().isEmpty());
    EXPECT_EQ(QFileInfo(data).size(), size);
    EXPECT_EQ(bytes("lookup.dat"), "");

    // The last byte of this one lands exactly on the largest position.
    ASSERT_TRUE(database.AppendRecord("fits", QString(8, QLatin1Char('x'))).ok());
    // The 8 x's take 10 bytes: 2147483638 + 9 = 2147483647.
    EXPECT_EQ(bytes("lookup.dat"), QByteArray("\"fits\",2147483638,9\r\n"));
    EXPECT_EQ(database.LookupSatelliteInfo("fits", Page), "xxxxxxxx<br>");
}

// One damaged database: index bytes, data bytes, and the text both lookups must return for X with
// "|" as the separator.
struct BadFileCase
{
    const char* name;
    QByteArray index;
    QByteArray data;
    QString text;
};

class BadDatabaseFiles : public ::testing::TestWithParam<BadFileCase>, public DatabaseFixture
{
};

TEST_P(BadDatabaseFiles, YieldTheBytesThatExistOrNothing)
{
    write("lookup.dat", GetParam().index);
    write("datafile.dat", GetParam().data);
    EXPECT_EQ(database.LookupSatelliteInfo("X", "|"), GetParam().text);
    EXPECT_EQ(database.lookupSatelliteInfoBatch({"X"}, "|"), QStringList(GetParam().text));
}

// A start below 1, past the end or not a number gives nothing; a length running past the end, even
// 2147483647, gives the bytes that exist. 4294967297 is 2^32 + 1: cut to 32 bits it would become
// the valid start 1, so the empty result shows it is not truncated. In JunkLinesFirst a bare \r
// ends the line before the entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDatabaseFiles,
    ::testing::Values(
        BadFileCase{"Sound", "\"X\",6,4\r\n", "abc\r\ndef\r\n", "def|"},
        BadFileCase{"NameOnly", "\"X\"\r\n", "abc\r\n", ""},
        BadFileCase{"OneNumber", "\"X\",1\r\n", "abc\r\n", ""},
        BadFileCase{"NotNumbers", "\"X\",one,two\r\n", "abc\r\n", ""},
        BadFileCase{"StartZero", "\"X\",0,4\r\n", "abc\r\n", ""},
        BadFileCase{"StartNegative", "\"X\",-1,4\r\n", "abc\r\n", ""},
        BadFileCase{"StartPastEnd", "\"X\",99,4\r\n", "abc\r\n", ""},
        BadFileCase{"LengthPastEnd", "\"X\",6,40\r\n", "abc\r\ndef", "def|"},
        BadFileCase{"LargestLength", "\"X\",1,2147483647\r\n", "abc\r\n", "abc|"},
        BadFileCase{"NegativeLength", "\"X\",1,-9\r\n", "abc\r\n", ""},
        BadFileCase{"StartPast32Bit", "\"X\",4294967297,4\r\n", "abc\r\n", ""},
        BadFileCase{"NoDataFile", "\"X\",1,4\r\n", "", ""},
        BadFileCase{"JunkLinesFirst", "\x01\xff\xfe junk\n\n,,,\r\"X\",1,4\n", "abc\r\n", "abc|"},
        // The first entry decides even when it points at nothing.
        BadFileCase{"FirstEntryUnreadable", "\"X\",x,4\r\n\"X\",1,4\r\n", "abc\r\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// Three records appended out of order, with bytes no entry refers to between them.
void writeUnsortedDatabase(DatabaseFixture& fixture)
{
    // The unreferenced bytes sit between zeta's record (bytes 1 to 9) and Alpha's, so a rebuild
    // that kept them would shift every later start.
    ASSERT_TRUE(fixture.database.AppendRecord("zeta", "Z notes").ok());
    QFile data(fixture.path("datafile.dat"));
    ASSERT_TRUE(data.open(QIODevice::Append));
    data.write("unreferenced");
    data.close();
    ASSERT_TRUE(fixture.database.AppendRecord("Alpha", "A notes\r\n\r\nsecond").ok());
    ASSERT_TRUE(fixture.database.AppendRecord("beta", "B notes").ok());
}

// The index lists zeta, Alpha, beta; rebuilds are given this order instead and follow it.
const QStringList SortedNames = {"Alpha", "beta", "zeta"};
} // namespace

TEST_F(ReferenceDatabaseTest, UpdateWithNothingSelectedRewritesInListOrder)
{
    writeUnsortedDatabase(*this);
    ASSERT_TRUE(
        database.UpdateSelectedRecords(SortedNames, {false, false, false}, "unused", listed())
            .ok());
    // Records are rewritten in list order with nothing between them: Alpha's 19 bytes at 1, beta's
    // 9 at 20, zeta at 29. The unreferenced bytes are gone, and no other file remains.
    EXPECT_EQ(bytes("lookup.dat"), QByteArray("\"Alpha\",1,18\r\n"
                                              "\"beta\",20,8\r\n"
                                              "\"zeta\",29,8\r\n"));
    EXPECT_EQ(bytes("datafile.dat"), QByteArray("A notes\r\n\r\nsecond\r\nB notes\r\nZ notes\r\n"));
    EXPECT_EQ(files(), QStringList({"datafile.dat", "lookup.dat"}));
}

TEST_F(ReferenceDatabaseTest, DeleteWithNothingSelectedMatchesUpdate)
{
    writeUnsortedDatabase(*this);
    // A second fixture holds the same database, so the delete's output can be compared byte for
    // byte with an update's; an empty selection acts as all false.
    DatabaseFixture updated;
    writeUnsortedDatabase(updated);
    ASSERT_TRUE(
        updated.database.UpdateSelectedRecords(SortedNames, {}, "unused", updated.listed()).ok());
    ASSERT_TRUE(database.DeleteSelectedRecords(SortedNames, {}, listed()).ok());
    EXPECT_EQ(bytes("lookup.dat"), updated.bytes("lookup.dat"));
    EXPECT_EQ(bytes("datafile.dat"), updated.bytes("datafile.dat"));
}

TEST_F(ReferenceDatabaseTest, UpdateGivesTheSelectedEntryTheNewText)
{
    writeUnsortedDatabase(*this);
    // The new text is stored as "new\r\n", without its outer line ends; the other records keep
    // their text, and the names keep their order.
    ASSERT_TRUE(
        database.UpdateSelectedRecords(SortedNames, {false, true, false}, "\r\nnew\r\n", listed())
            .ok());
    EXPECT_EQ(database.readIndexNames().value().names, SortedNames);
    EXPECT_EQ(database.lookupSatelliteInfoBatch(SortedNames, Editor),
              QStringList({"A notes\r\n\r\nsecond\r\n", "new\r\n", "Z notes\r\n"}));
}

TEST_F(ReferenceDatabaseTest, DeleteRemovesOnlyTheSelectedEntry)
{
    writeUnsortedDatabase(*this);
    // With Alpha gone, beta moves to 1 and zeta to 10, right after beta's 9 bytes.
    ASSERT_TRUE(database.DeleteSelectedRecords(SortedNames, {true, false, false}, listed()).ok());
    EXPECT_EQ(bytes("lookup.dat"), QByteArray("\"beta\",1,8\r\n\"zeta\",10,8\r\n"));
    EXPECT_EQ(bytes("datafile.dat"), QByteArray("B notes\r\nZ notes\r\n"));
}

TEST_F(ReferenceDatabaseTest, DuplicateNamesAllTakeTheFirstEntrysText)
{
    ASSERT_TRUE(database.AppendRecord("X", "first").ok());
    ASSERT_TRUE(database.AppendRecord("X", "second").ok());
    // Each entry's text is looked up by name, so both X entries get the first one's text, at 1 and
    // at 8.
    ASSERT_TRUE(database.UpdateSelectedRecords({"X", "X"}, {}, "", listed()).ok());
    EXPECT_EQ(bytes("lookup.dat"), QByteArray("\"X\",1,6\r\n\"X\",8,6\r\n"));
    EXPECT_EQ(bytes("datafile.dat"), QByteArray("first\r\nfirst\r\n"));

    ASSERT_TRUE(database.AppendRecord("X", "third").ok());
    // Deleting the middle entry keeps the first and third, yet both again read "first".
    ASSERT_TRUE(
        database.DeleteSelectedRecords({"X", "X", "X"}, {false, true, false}, listed()).ok());
    EXPECT_EQ(bytes("lookup.dat"), QByteArray("\"X\",1,6\r\n\"X\",8,6\r\n"));
    EXPECT_EQ(bytes("datafile.dat"), QByteArray("first\r\nfirst\r\n"));
}

TEST_F(ReferenceDatabaseTest, RebuildFilesLeftFromACrashAreNotPrepended)
{
    writeUnsortedDatabase(*this);
    // Files named like a rebuild's own, holding a ghost entry: the rebuild must not carry their
    // bytes in, and it must remove them.
    write("lookup2.dat", "\"ghost\",1,4\r\n");
    write("datafile2.dat", "boo\r\n");
    DatabaseFixture clean;
    writeUnsortedDatabase(clean);
    ASSERT_TRUE(clean.database.UpdateSelectedRecords(SortedNames, {}, "", clean.listed()).ok());

    ASSERT_TRUE(database.UpdateSelectedRecords(SortedNames, {}, "", listed()).ok());
    EXPECT_EQ(bytes("lookup.dat"), clean.bytes("lookup.dat"));
    EXPECT_EQ(bytes("datafile.dat"), clean.bytes("datafile.dat"));
    EXPECT_EQ(files(), QStringList({"datafile.dat", "lookup.dat"}));
}
