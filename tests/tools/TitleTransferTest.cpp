/*
 * Tests mervane's TitleTransfer on a ToolFolder of its own per test. showTitles reads the title of
 * the installed list of each of the CategoryCount categories from FirstCategory on, and
 * transferTitles rewrites each list from its pick file under the title given, then deletes the
 * pick file. Outcomes come back in a CategoryRunReport: skipped pick files, or a failure naming
 * the file and action that stopped the run. The tests also pin down SatelliteListFile::titleOf and
 * TitleTransfer::wroteNothing.
 */
#include "mervane/TitleTransfer.h"
#include "CategoryCatalogue.h"
#include "QStringPrinting.h"
#include "SatelliteListFile.h"
#include "ToolFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using mervane::TitleTransfer;

namespace {
constexpr int Amateur = 1;
constexpr int Geo = 4;
constexpr int Weather = 30;

// Short form for the pick file name of a catalogue row.
QString pickFile(int row)
{
    return CategoryCatalogue::pickFileName(row);
}
} // namespace

// Per these cases, titleOf passes over at most two leading blank or whitespace-only lines and
// returns the next line untrimmed. A third empty line is itself the title, no lines give "", and a
// file without the blank lead-in takes its first line.
TEST(TitleTransferTest, TheTitleIsTheHeadingQuorvelShowsForTheFile)
{
    const struct
    {
        QStringList lines;
        QString title;
    } cases[] = {
        {{}, ""},
        {{"A", "A", "B", "C"}, "A"},
        {{"", "", "amateur.txt - amateur", "07530 OSCAR 7"}, "amateur.txt - amateur"},
        {{"", "", "", "07530 OSCAR 7"}, ""}, // written with an empty title
        {{"  ", "T", "07530 OSCAR 7"}, "T"},
        {{""}, ""},
        {{"", ""}, ""},
        {{"T"}, "T"},
        {{"  T  ", "07530 OSCAR 7"}, "  T  "},
        {{"07530 OSCAR 7", "14781 UO-11"}, "07530 OSCAR 7"},
    };
    // The failure output joins the case's lines with '|' so the offending case can be seen.
    for (const auto& c : cases)
        EXPECT_EQ(SatelliteListFile::titleOf(c.lines), c.title) << c.lines.join('|').toStdString();
}

// titles.at(0) is amateur, so index k stands for row FirstCategory + k, with FirstCategory being
// the amateur row.
TEST(TitleTransferTest, ShowsTheTitlesOfTheInstalledListsAndEmptyOnesWhereThereIsNoList)
{
    ToolFolder folder;
    folder.installLists();
    // An empty list file has no title line and yields "".
    folder.write(ToolFolder::listFile(Geo), "");
    // A missing list also yields "" and is not a failure.
    QFile::remove(folder.path(ToolFolder::listFile(Weather)));

    const TitleTransfer::Titles shown = TitleTransfer(folder.programFolder()).showTitles();
    ASSERT_FALSE(shown.report.failed());
    ASSERT_EQ(shown.titles.size(), TitleTransfer::CategoryCount);
    EXPECT_EQ(shown.titles.at(0), "amateur.txt - amateur radio satellites");
    for (int k = 0; k < TitleTransfer::CategoryCount; ++k) {
        const int row = TitleTransfer::FirstCategory + k;
        if (row == Geo || row == Weather)
            EXPECT_EQ(shown.titles.at(k), "");
        else
            EXPECT_TRUE(shown.titles.at(k).startsWith(CategoryCatalogue::textFileName(row)))
                << shown.titles.at(k).toStdString();
    }
}

TEST(TitleTransferTest, WritesTheListFromThePickFileUnderItsTitleAndDeletesThePickFile)
{
    ToolFolder folder;
    // Mixed "\n" and "\r\n" endings, trailing spaces and a whitespace-only line check that lines
    // keep their content and all leave with "\r\n".
    folder.write(pickFile(Amateur), "07530 OSCAR 7 (AO-7)   \r\n14781 UO-11\n \r\n");
    // Bytes outside ASCII must pass through to the list unchanged.
    folder.write(pickFile(Geo), "99001 M\xc9T\xc9O\r\n");
    folder.write(ToolFolder::listFile(Amateur), "old list");
    // What a transfer killed while writing leaves behind.
    folder.write(ToolFolder::listFile(Amateur) + ".0123abcd.part", "half a list");
    // Only amateur gets a title; geo's entry stays empty, so its list gets an empty title line.
    QStringList titles(TitleTransfer::CategoryCount);
    titles[0] = "amateur.txt - amateur";

    // Each rewritten list is "\r\r\n", then the title line, then the pick file's lines, all ending
    // in "\r\n".
    const CategoryRunReport report = TitleTransfer(folder.programFolder()).transferTitles(titles);
    EXPECT_FALSE(report.failed());
    EXPECT_EQ(folder.read(ToolFolder::listFile(Amateur)),
              "\r\r\namateur.txt - amateur\r\n07530 OSCAR 7 (AO-7)   \r\n14781 UO-11\r\n \r\n");
    EXPECT_EQ(folder.read(ToolFolder::listFile(Geo)), "\r\r\n\r\n99001 M\xc9T\xc9O\r\n");
    EXPECT_FALSE(folder.exists(pickFile(Amateur)));
    EXPECT_FALSE(folder.exists(pickFile(Geo)));
    // The leftover ".part" file is gone, so a rewrite also clears a half-written list of its
    // category.
    EXPECT_EQ(QDir(folder.path(CategoryCatalogue::ListFolder)).entryList(QDir::Files),
              QStringList({"amateur.txt", "geo.txt"}));
}

// A titles list shorter than CategoryCount, even empty, gives every category an empty title line
// rather than failing.
TEST(TitleTransferTest, WithNoTitlesShownEveryListGetsAnEmptyTitleLine)
{
    ToolFolder folder;
    folder.writePickFiles();
    folder.makeFolder(CategoryCatalogue::ListFolder);
    EXPECT_FALSE(TitleTransfer(folder.programFolder()).transferTitles({}).failed());
    // writePickFiles gives weather (row 30) the single line "00030 SAT OF weather".
    EXPECT_EQ(folder.read(ToolFolder::listFile(Weather)), "\r\r\n\r\n00030 SAT OF weather\r\n");
}

// Feeding showTitles back into transferTitles must keep each installed title through repeated
// updates.
TEST(TitleTransferTest, TwoUpdatesInARowKeepEveryTitleAndLeaveNoPickFile)
{
    ToolFolder folder;
    folder.installLists();
    const TitleTransfer transfer(folder.programFolder());
    const QStringList installedTitles = transfer.showTitles().titles;

    for (int update = 1; update <= 2; ++update) {
        folder.writePickFiles();
        EXPECT_FALSE(transfer.transferTitles(transfer.showTitles().titles).failed());
        EXPECT_EQ(transfer.showTitles().titles, installedTitles) << "update " << update;
        for (int k = 0; k < TitleTransfer::CategoryCount; ++k)
            EXPECT_FALSE(folder.exists(pickFile(TitleTransfer::FirstCategory + k)));
    }
}

// A missing pick file is a skip, not a failure: the report names it ("geo2.tle") and the old geo
// list stays byte for byte.
TEST(TitleTransferTest, ACategoryWithoutAPickFileKeepsItsListAndIsNamed)
{
    ToolFolder folder;
    folder.installLists();
    folder.writePickFiles();
    QFile::remove(folder.path(pickFile(Geo)));
    const QByteArray geoList = folder.read(ToolFolder::listFile(Geo));

    const TitleTransfer transfer(folder.programFolder());
    const CategoryRunReport report = transfer.transferTitles(transfer.showTitles().titles);
    EXPECT_FALSE(report.failed());
    EXPECT_EQ(report.skippedFiles(), QStringList({"geo2.tle"}));
    EXPECT_EQ(folder.read(ToolFolder::listFile(Geo)), geoList);
    EXPECT_EQ(folder.read(ToolFolder::listFile(Weather)),
              "\r\r\nweather.txt - weather satellites\r\n00030 SAT OF weather\r\n");
}

// A folder in the way of geo's pick file fails a "read", and one in the way of geo's list fails a
// "write".
TEST(TitleTransferTest, AFileThatCannotBeReadOrWrittenStopsTheTransferThere)
{
    const struct
    {
        QString folderInTheWay;
        QString action;
    } cases[] = {
        {pickFile(Geo), "read"},
        {ToolFolder::listFile(Geo), "write"},
    };
    for (const auto& c : cases) {
        ToolFolder folder;
        folder.installLists();
        folder.writePickFiles();
        folder.makeFolder(c.folderInTheWay);
        const QByteArray weatherList = folder.read(ToolFolder::listFile(Weather));

        // Categories run in row order and stop at the first failure: amateur (row 1) is already
        // rewritten and its pick file deleted, while weather (row 30) keeps its list and pick
        // file.
        const CategoryRunReport report = TitleTransfer(folder.programFolder()).transferTitles({});
        EXPECT_TRUE(report.failed());
        EXPECT_TRUE(report.message(QString()).startsWith("Could not " + c.action + ' ' +
                                                         folder.path(c.folderInTheWay) + ": "))
            << report.message(QString()).toStdString();
        // The categories before geo are complete, the ones after untouched.
        EXPECT_EQ(folder.read(ToolFolder::listFile(Amateur)), "\r\r\n\r\n00001 SAT OF amateur\r\n");
        EXPECT_FALSE(folder.exists(pickFile(Amateur)));
        EXPECT_EQ(folder.read(ToolFolder::listFile(Weather)), weatherList);
        EXPECT_TRUE(folder.exists(pickFile(Weather)));
    }
}

// Unlike a missing or empty list, a list that cannot be read makes showTitles fail, naming that
// file.
TEST(TitleTransferTest, AListThatCannotBeReadStopsShowTitles)
{
    ToolFolder folder;
    folder.installLists();
    folder.makeFolder(ToolFolder::listFile(Geo));

    const TitleTransfer::Titles shown = TitleTransfer(folder.programFolder()).showTitles();
    EXPECT_TRUE(shown.report.failed());
    EXPECT_TRUE(shown.report.message(QString()).startsWith(
        "Could not read " + folder.path(ToolFolder::listFile(Geo)) + ": "));
}

// wroteNothing is true only when all CategoryCount pick files were skipped with no failure. One
// category written, none skipped, or a failure alongside skips each make it false.
TEST(TitleTransferTest, WroteNothingOnlyWhenEveryPickFileWasMissing)
{
    const auto skipping = [](int count, bool failing) {
        CategoryRunReport report;
        for (int k = 0; k < count; ++k)
            report.skip(CategoryCatalogue::pickFileName(TitleTransfer::FirstCategory + k));
        if (failing)
            report.fail("write", "list", "disk full");
        return report;
    };
    const struct
    {
        int skipped;
        bool failed;
        bool nothing;
    } cases[] = {
        {TitleTransfer::CategoryCount, false, true},
        {TitleTransfer::CategoryCount - 1, false, false},
        {0, false, false},
        {3, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TitleTransfer::wroteNothing(skipping(c.skipped, c.failed)), c.nothing)
            << c.skipped << " skipped" << (c.failed ? ", failed" : "");
    }
    // A fresh folder has no pick files, so every category is skipped and nothing is written.
    ToolFolder folder;
    EXPECT_TRUE(TitleTransfer::wroteNothing(
        TitleTransfer(folder.programFolder()).transferTitles(QStringList())));
}
