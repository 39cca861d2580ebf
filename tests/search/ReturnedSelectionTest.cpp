/*
 * Checks ReturnedSelection, which turns the hits handed back by the results window into category
 * rows to select and satellite lines to select. The parameterised cases cover how a hit's text
 * splits at its first ".txt", trimming, blank lines and duplicates across files. Further tests
 * check that satelliteRows matches entries by exact trimmed text, and, on the installed lists,
 * that one satellite found in two files selects both of its entries once the main window has
 * refilled its list.
 */
#include "ReturnedSelection.h"
#include "CategoryCatalogue.h"
#include "CollapseAdjacentDuplicates.h"
#include "ListFolder.h"
#include "QStringPrinting.h"
#include "SearchCategoryFiles.h"
#include "TextLines.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// One case: a name for test output, the hits handed back, and the category rows and line texts
// expected from them.
struct SelectionCase
{
    const char* name;
    QList<SearchHit> selected;
    // Rows come back ascending and once each: hits in categories 30, 1 and 26 give 1, 26, 30.
    QList<int> categoryRows;
    // A set, so the same satellite line from two files counts once and order does not matter.
    QSet<QString> lineTexts;
};

// Lets googletest print a failing case by its name instead of its raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReturnedSelectionCases : public ::testing::TestWithParam<SelectionCase>
{
};

TEST_P(ReturnedSelectionCases, SelectsEachCategoryOnceAndTheTrimmedLineAfterTheFirstTxt)
{
    const SelectionCase& c = GetParam();
    const ReturnedSelection selection(c.selected);
    EXPECT_EQ(selection.categoryRows(), c.categoryRows);
    EXPECT_EQ(selection.lineTexts(), c.lineTexts);
}

// The name generator makes each case's name part of its test name, so names must be unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnedSelectionCases,
    ::testing::Values(
        SelectionCase{"NothingSelected", {}, {}, {}},
        SelectionCase{"TwoHitsInOneFile",
                      {{"amateur.txt 07530 OSCAR 7   ", 1}, {"amateur.txt 14129 OSCAR 10", 1}},
                      {1},
                      {"07530 OSCAR 7", "14129 OSCAR 10"}},
        SelectionCase{"ThreeFilesInAnyOrder",
                      {{"weather.txt 28654 NOAA 18", 30},
                       {"amateur.txt 07530 OSCAR 7", 1},
                       {"stations.txt 25544 ISS (ZARYA)", 26}},
                      {1, 26, 30},
                      {"28654 NOAA 18", "07530 OSCAR 7", "25544 ISS (ZARYA)"}},
        SelectionCase{
            "SameSatelliteInTwoFiles",
            {{"stations.txt 25544 ISS (ZARYA)  ", 26}, {"visual.txt 25544 ISS (ZARYA)  ", 29}},
            {26, 29},
            {"25544 ISS (ZARYA)"}},
        SelectionCase{"OnlyTheFirstTxtEndsTheFileName",
                      {{"other-comm.txt   12345 TXT txt-SAT  ", 20}},
                      {20},
                      {"12345 TXT txt-SAT"}},
        SelectionCase{"ABlankLineSelectsItsCategoryOnly", {{"amateur.txt    ", 1}}, {1}, {}},
        SelectionCase{"WithoutTxtOnlyTheCategory", {{"amateur.TXT 07530 OSCAR 7", 1}}, {1}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReturnedSelectionTest, SelectsEntriesWhoseTrimmedTextIsExactlyALine)
{
    // Rows 2 to 4 test the match rule: leading blanks are trimmed away, but a case difference or a
    // longer line does not match; the blank row 5 is not picked by the blank hit.
    const QStringList entries = {
        "stations.txt - space stations", // 0: a heading hit selects its heading
        "25544 ISS (ZARYA)             ",
        "  25544 ISS (ZARYA)",
        "25544 iss (zarya)",
        "25544 ISS (ZARYA) MODULE",
        "",
        "visual.txt - bright",
        "25544 ISS (ZARYA)             ", // 7: the same satellite in the next file
    };
    // The third hit's text after the file name is blank, so it selects its category and no line.
    const ReturnedSelection selection({{"stations.txt 25544 ISS (ZARYA)    ", 26},
                                       {"stations.txt stations.txt - space stations", 26},
                                       {"stations.txt ", 26}});
    // Rows 0, 1, 2 and 7 match: the heading, the two trimmed copies and the same satellite under
    // the next file.
    EXPECT_EQ(selection.satelliteRows(entries), QList<int>({0, 1, 2, 7}));
    EXPECT_TRUE(ReturnedSelection({}).satelliteRows(entries).isEmpty());
}

TEST(ReturnedSelectionTest, HitsOnOneSatelliteInTwoFilesSelectBothOfItsEntries)
{
    QList<SearchHit> selected;
    // Keeps only the hits from the two files that both list the satellite.
    for (const SearchHit& hit : SearchCategoryFiles("zarya", InstalledLists)) {
        if (hit.text.startsWith("stations.txt") || hit.text.startsWith("visual.txt"))
            selected << hit;
    }
    const ReturnedSelection selection(selected);
    ASSERT_EQ(selection.categoryRows(), QList<int>({26, 29}));

    // The satellite list as the main window refills it from the selected files.
    QStringList entries;
    // The selected files' lines are joined in category-row order, as the main window refills its
    // list.
    for (int row : selection.categoryRows())
        entries +=
            TextLines::readFile(QDir(InstalledLists).filePath(CategoryCatalogue::textFileName(row)))
                .value();
    CollapseAdjacentDuplicates(entries);
    // After collapsing, the satellite still appears twice, once from each file, and both places
    // are selected.
    const QList<int> rows = selection.satelliteRows(entries);
    ASSERT_EQ(rows.size(), 2);
    for (int row : rows)
        EXPECT_EQ(entries[row], "25544 ISS (ZARYA)             ");
}

} // namespace
