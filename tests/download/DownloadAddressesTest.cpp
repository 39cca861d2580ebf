/*
 * Tests DownloadAddresses, which fills a row's names into an address form and takes the combined
 * file's folder from its address. A form may hold a {file} placeholder, filled with the row's text
 * file name, a {category} placeholder, filled with the row's category name, or both; the two names
 * differ for some rows. The folder is the address up to its last path separator, with any query
 * and fragment ignored.
 */
#include "DownloadAddresses.h"

#include <gtest/gtest.h>

namespace {
// The first form names files by their text file name; the second asks for a category by group name
// in its query.
const QString OriginalForm = QStringLiteral("http://site.example/NORAD/elements/{file}");
const QString CurrentForm =
    QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP={category}&FORMAT=tle");
} // namespace

TEST(DownloadAddresses, FillsTheRowIntoEitherForm)
{
    // Only the first constructor argument, the address form, affects ofRow; the other two are left
    // null here.
    const DownloadAddresses original(OriginalForm, QString(), QString());
    EXPECT_EQ(original.ofRow(1), "http://site.example/NORAD/elements/amateur.txt");
    EXPECT_EQ(original.ofRow(7), "http://site.example/NORAD/elements/glo-ops.txt");
    EXPECT_EQ(original.ofRow(28), "http://site.example/NORAD/elements/tle-new.txt");
    EXPECT_EQ(original.ofRow(31), "http://site.example/NORAD/elements/x-comm.txt");

    const DownloadAddresses current(CurrentForm, QString(), QString());
    EXPECT_EQ(current.ofRow(1),
              "https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=tle");
    // Row 28's category name differs from its file name: the file is tle-new.txt, the category
    // last-30-days.
    EXPECT_EQ(current.ofRow(28),
              "https://celestrak.org/NORAD/elements/gp.php?GROUP=last-30-days&FORMAT=tle");
    EXPECT_EQ(current.ofRow(31),
              "https://celestrak.org/NORAD/elements/gp.php?GROUP=x-comm&FORMAT=tle");

    // When a form holds both placeholders, each is filled with its own name for the same row.
    const DownloadAddresses both("http://m/{category}/{file}", QString(), QString());
    EXPECT_EQ(both.ofRow(28), "http://m/last-30-days/tle-new.txt");
}

// Local to this file: the executable's other tests have a FolderCase of their own.
namespace {
struct FolderCase
{
    const char* address;
    const char* folder;
};
} // namespace

class CombinedFolder : public ::testing::TestWithParam<FolderCase>
{
};

TEST_P(CombinedFolder, IsTheAddressUpToItsLastPathSeparator)
{
    // The combined address is the second constructor argument; the form and the third argument
    // play no part in its folder.
    EXPECT_EQ(DownloadAddresses(QString(), GetParam().address, QString()).combinedFolder(),
              GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombinedFolder,
    ::testing::Values(FolderCase{"http://Second.Site:8080/files/SPACE/ALLDAT.TLE",
                                 "http://Second.Site:8080/files/SPACE"},
                      FolderCase{
                          "https://celestrak.org/NORAD/elements/gp.php?GROUP=active&FORMAT=tle",
                          "https://celestrak.org/NORAD/elements"},
                      FolderCase{"https://h/a/list.php?from=/x/y#top", "https://h/a"},
                      FolderCase{"http://h/ALLDAT.TLE", "http://h"},
                      FolderCase{"http://h", "http://h"}, FolderCase{"http://h?x=/y", "http://h"}));
