/*
 * Checks CategoryCatalogue's fixed table of 32 category rows and the text, element and pick file
 * names it derives for a row. Also checks withExtension, which replaces a name's last three
 * characters.
 */
#include "CategoryCatalogue.h"

#include <gtest/gtest.h>

TEST(CategoryCatalogue, HoldsThe32RowsInListOrder)
{
    const QStringList names = CategoryCatalogue::textFileNames();
    ASSERT_EQ(names.size(), 32);
    EXPECT_EQ(names.first(), "alldat.txt");
    EXPECT_EQ(names.last(), "x-comm.txt");
    // Not character-code order: the lists copy selections by index.
    EXPECT_EQ(CategoryCatalogue::categoryName(6), "globalstar");
    EXPECT_EQ(CategoryCatalogue::categoryName(7), "glo-ops");
    EXPECT_EQ(CategoryCatalogue::categoryName(28), "tle-new");
}

TEST(CategoryCatalogue, DerivesTheFileNamesOfARow)
{
    EXPECT_EQ(CategoryCatalogue::textFileName(1), "amateur.txt");
    // The element file swaps .txt for .tle, and the pick file adds 2 before that.
    EXPECT_EQ(CategoryCatalogue::elementFileName(1), "amateur.tle");
    EXPECT_EQ(CategoryCatalogue::pickFileName(1), "amateur2.tle");
    EXPECT_EQ(CategoryCatalogue::elementFileName(31), "x-comm.tle");
}

TEST(CategoryCatalogue, ReplacesTheLastThreeCharactersForTheStoredName)
{
    EXPECT_EQ(CategoryCatalogue::withExtension("/data/amateur.txt", "tle"), "/data/amateur.tle");
    EXPECT_EQ(CategoryCatalogue::withExtension("/data/amateur.txt", "txt"), "/data/amateur.txt");
    // A name shorter than three characters is replaced whole: ab becomes tle.
    EXPECT_EQ(CategoryCatalogue::withExtension("ab", "tle"), "tle");
}
