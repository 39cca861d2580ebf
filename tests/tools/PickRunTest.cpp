/*
 * Tests the picker's run over the satellite categories and the rule that tells name lines from
 * element lines. Element files are written into a ToolFolder, a PickRun reads them through its
 * element folders and writes into its program folder, and the pick files and the CategoryRunReport
 * are checked. The tests cover the pick lines, files written afresh on each run, categories
 * skipped for want of an element file, a failure that stops the run at its category, and the
 * choice of the newest copy among several folders.
 */
#include "picker/PickRun.h"
#include "CategoryCatalogue.h"
#include "QStringPrinting.h"
#include "SatellitePicks.h"
#include "ToolFolder.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using picker::PickRun;

namespace {
// Category rows as CategoryCatalogue numbers them, passed to its file-name functions.
constexpr int Alldat = 0;
constexpr int Amateur = 1;
constexpr int Weather = 30;

// One name line with its two element lines, and the pick line expected from it.
const QByteArray Oscar7 = ToolFolder::OneSet;
const QByteArray Oscar7Pick = ToolFolder::OneSetPick;

QString pickFile(int row)
{
    return CategoryCatalogue::pickFileName(row);
}
} // namespace

TEST(PickRunTest, ANameLineIsEveryLineButAnElementLine)
{
    // Real full-length element lines, which the cases below change in one detail each.
    const QByteArray line1 =
        "1 07530U 74089B   18020.92882759 -.00000031  00000-0  83259-4 0  9990";
    const QByteArray line2 =
        "2 07530 101.6660 350.5859 0011799 260.7489 115.8236 12.53630761975916";
    const struct
    {
        QByteArray line;
        bool name;
    } cases[] = {
        {"OSCAR 7 (AO-7)          ", true},
        {line1, false},
        {line2, false},
        {line2 + "  ", false},
        {line1.chopped(1), true}, // one character short of an element line
        {"3" + line1.mid(1), true},
        {"1" + line1.mid(2), true}, // no blank after the line number
        // International designators are common names in real files.
        {"1998-067A", true},
        {"2015-049G               ", true},
        {"1 07530U 74089B", true},
        {"2 07530 101.6660", true},
        {"0 OBJECT", true},
        {"  ", true},
        {"", true},
        {"1", true},
        {"2", true},
        {" ", true},
    };
    // Quotes mark where each line ends in a failure message, since some cases hold nothing but
    // blanks.
    for (const auto& c : cases)
        EXPECT_EQ(SatellitePicks::isNameLine(c.line), c.name) << '"' << c.line.toStdString() << '"';
}

namespace {
// An element line of full length that begins with the given characters.
QByteArray elements(const QByteArray& lead)
{
    // Pads with '0' up to 69 bytes: the 8 characters of "1 40908U" get 61 zeros.
    return lead + QByteArray(69 - lead.size(), '0');
}
} // namespace

TEST(PickRunTest, PicksEachNameLineWithCharactersThreeToSevenOfTheLineTwoBelow)
{
    const struct
    {
        const char* what;
        QByteArray elements;
        QByteArray pick; // "<missing>": no pick file
    } cases[] = {
        {"one set", Oscar7, Oscar7Pick},
        {"an empty last line, with no line two below it", Oscar7 + "\r\n", Oscar7Pick + " \r\n"},
        {"two-line sets only", Oscar7.mid(Oscar7.indexOf('\n') + 1).repeated(3), "<missing>"},
        {"an empty file", "", "<missing>"},
        {"a name led by a digit",
         "2015-049G\r\n" + elements("1 40908U") + "\r\n" + elements("2 40908") + "\r\n",
         "40908 2015-049G\r\n"},
        // Being short, that line is a name line of its own too.
        {"a short line two below", "SAT A\r\n" + elements("1 x") + "\r\n2 12\r\n",
         "12 SAT A\r\n 2 12\r\n"},
        {"sets out of step: every line is tested",
         "FIRST\r\nSECOND\r\n" + elements("1 11111U") + "\r\n" + elements("2 22222 x") + "\r\n",
         "11111 FIRST\r\n22222 SECOND\r\n"},
        {"lines ended by LF or CR alone",
         "OSCAR 7\n" + elements("1 07530U") + "\r" + elements("2 07530 101.6") + "\n",
         "07530 OSCAR 7\r\n"},
        {"bytes of another code page kept",
         "M\xc9T\xc9O 1\r\n" + elements("1 99001U") + "\r\n" + elements("2 99001 x") + "\r\n",
         "99001 M\xc9T\xc9O 1\r\n"},
    };
    // Each case has a folder of its own holding only the amateur element file, so the other
    // categories are skipped and left unchecked.
    for (const auto& c : cases) {
        ToolFolder folder;
        folder.write(CategoryCatalogue::elementFileName(Amateur), c.elements);
        EXPECT_FALSE(PickRun(folder.elementFolders(), folder.programFolder()).run().failed())
            << c.what;
        // A pick line is characters three to seven of the line two below the name, then a blank
        // and the name: "2 40908…" below "2015-049G" gives "40908 2015-049G".
        EXPECT_EQ(folder.read(pickFile(Amateur)), c.pick) << c.what;
    }
}

// Pick, Pick, then the title transfer must not list every satellite twice; the combined file's
// pick file, which the transfer never takes away, must not grow with every run.
TEST(PickRunTest, WritesEachPickFileAfreshSoASecondRunGivesTheSameFiles)
{
    ToolFolder folder;
    // The combined file holds the set twice, so two pick lines are right; four would mean the
    // second run appended to the first.
    folder.write(CategoryCatalogue::elementFileName(Alldat), Oscar7 + Oscar7);
    folder.write(CategoryCatalogue::elementFileName(Amateur), Oscar7);
    // An empty element file gives no pick lines, so the stale pick file written next must be
    // removed rather than kept.
    folder.write(CategoryCatalogue::elementFileName(Weather), "");
    // Left by an earlier run from an element file that names no satellite now.
    folder.write(pickFile(Weather), Oscar7Pick);
    // Two runs in a row with their reports unread: only the files left after the second are
    // checked.
    PickRun(folder.elementFolders(), folder.programFolder()).run();
    PickRun(folder.elementFolders(), folder.programFolder()).run();
    EXPECT_EQ(folder.read(pickFile(Alldat)), Oscar7Pick.repeated(2));
    EXPECT_EQ(folder.read(pickFile(Amateur)), Oscar7Pick);
    EXPECT_FALSE(folder.exists(pickFile(Weather)));
}

TEST(PickRunTest, SkipsTheCategoriesWithoutAnElementFileAndNamesThem)
{
    ToolFolder folder;
    folder.write(CategoryCatalogue::elementFileName(Amateur), Oscar7);
    folder.write(CategoryCatalogue::elementFileName(Weather), Oscar7);
    const CategoryRunReport report = PickRun(folder.elementFolders(), folder.programFolder()).run();

    EXPECT_FALSE(report.failed());
    QStringList missing;
    // Every row but the two that were written is expected among the skipped files, in row order.
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        if (row != Amateur && row != Weather)
            missing << CategoryCatalogue::elementFileName(row);
    }
    EXPECT_EQ(report.skippedFiles(), missing);
    EXPECT_EQ(folder.read(pickFile(Amateur)), Oscar7Pick);
    EXPECT_EQ(folder.read(pickFile(Weather)), Oscar7Pick);
    EXPECT_TRUE(report.message(QString()).contains("alldat.tle, education.tle"));
}

TEST(PickRunTest, AFileThatCannotBeReadOrWrittenStopsTheRunThere)
{
    const struct
    {
        // A folder made at this path makes reading or writing that file fail.
        QString folderInTheWay;
        QString action;
    } cases[] = {
        {CategoryCatalogue::elementFileName(Amateur), "read"},
        {pickFile(Amateur), "write"},
    };
    for (const auto& c : cases) {
        ToolFolder folder;
        // Alldat comes before Amateur and Weather after it, so the run can be checked for the
        // category before the failure and the one after.
        for (const int row : {Alldat, Amateur, Weather})
            folder.write(CategoryCatalogue::elementFileName(row), Oscar7);
        folder.makeFolder(c.folderInTheWay);
        const CategoryRunReport report =
            PickRun(folder.elementFolders(), folder.programFolder()).run();

        EXPECT_TRUE(report.failed());
        EXPECT_TRUE(report.message(QString()).startsWith("Could not " + c.action + ' ' +
                                                         folder.path(c.folderInTheWay) + ": "))
            << report.message(QString()).toStdString();
        EXPECT_EQ(folder.read(pickFile(Alldat)), Oscar7Pick) << "the category before is done";
        EXPECT_FALSE(folder.exists(pickFile(Weather))) << "the categories after are untouched";
    }
}

// The element files where quorvel downloads them, an older copy in the program folder: each
// file is picked from its newest copy, and the report says where each came from.
TEST(PickRunTest, PicksTheNewestCopyOfEachFileAndSaysWhereItCameFrom)
{
    ToolFolder folder;
    QTemporaryDir downloads;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Gives each copy its content and then its modification time; the test fails if either step
    // fails.
    const auto put = [](const QString& path, const QByteArray& bytes, const QDateTime& changed) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Written out first: a write after the time is set would set it anew.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    };
    // The same set under another name, so a pick file shows which copy was read.
    const QByteArray renamedOscar = QByteArray(Oscar7).replace("OSCAR 7", "OLD OSCAR");
    // Amateur is newest in downloads, weather is newest in the program folder, and geo, three days
    // old, exists only in downloads.
    put(downloads.filePath("amateur.tle"), Oscar7, now);
    put(folder.path("amateur.tle"), renamedOscar, now.addDays(-3));
    put(downloads.filePath("weather.tle"), renamedOscar, now.addDays(-3));
    put(folder.path("weather.tle"), Oscar7, now);
    put(downloads.filePath("geo.tle"), Oscar7, now.addDays(-3));

    const CategoryRunReport report =
        PickRun(picker::ElementFolders({downloads.path(), folder.programFolder().path()}),
                folder.programFolder())
            .run();

    for (const int row : {Amateur, Weather, 4 /* geo */})
        EXPECT_EQ(folder.read(pickFile(row)), Oscar7Pick) << row;
    // Picks go only to the program folder; the downloads folder is only read.
    EXPECT_FALSE(QFile::exists(downloads.filePath(pickFile(Amateur)))) << "only read there";
    EXPECT_EQ(report.foldersReadFrom(),
              QStringList({downloads.path(), folder.programFolder().path()}));
    const QString message = report.message("Done.");
    EXPECT_TRUE(message.startsWith(
        "Done.\n\nRead from " + downloads.path() + ": amateur.tle, geo.tle.\n\nRead from " +
        folder.programFolder().path() +
        ": weather.tle.\n\nOf these, more than one folder holds amateur.tle, weather.tle; the "
        "copy changed last was read.\n\nSkipped, as these files are in none of the folders " +
        downloads.path() + ", " + folder.programFolder().path() +
        ": alldat.tle, education.tle, engineering.tle, geodetic.tle,"))
        << qPrintable(message);
}
