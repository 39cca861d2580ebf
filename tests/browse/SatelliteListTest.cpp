/*
 * Checks SatelliteList::ofCategories and countCaption. ofCategories reads the text file of each
 * selected category row from a folder into one entry list and counts its satellites, and
 * countCaption words that count. Selections are 32 flags indexed by category row, and the folder
 * path passed ends in a slash.
 */
#include "SatelliteList.h"

#include "ListFileCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Category rows, as the files the tests read show: 1 is amateur.txt, 4 is geo.txt and 26 is
// stations.txt.
constexpr int Amateur = 1;
constexpr int Geo = 4;
constexpr int Stations = 26;

// Builds the 32 flags, true only at the given rows, which must lie in 0 to 31.
QList<bool> rows(std::initializer_list<int> selected)
{
    QList<bool> flags(32, false);
    for (int row : selected)
        flags[row] = true;
    return flags;
}
} // namespace

class SatelliteListTest : public ::testing::Test
{
protected:
    void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(temp.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    SatelliteList of(std::initializer_list<int> selected) const
    {
        return SatelliteList::ofCategories(rows(selected), temp.path() + '/');
    }

    QTemporaryDir temp;
};

TEST_F(SatelliteListTest, ListsTheInstalledFilesInCatalogueOrderWithOneBlankBetween)
{
    const QString installed = QStringLiteral(QUORVEL_PROGRAM_DIR "/text files for tle/");
    // Rows given out of order are still listed in catalogue order.
    const SatelliteList list = SatelliteList::ofCategories(rows({Stations, Amateur}), installed);

    ASSERT_GT(list.entries.size(), 10);
    EXPECT_TRUE(list.entries.first().startsWith("amateur.txt - "));
    const qsizetype blank = list.entries.indexOf("");
    ASSERT_GT(blank, 0);
    EXPECT_TRUE(list.entries.at(blank + 1).startsWith("stations.txt - "));
    EXPECT_EQ(list.entries.count(""), 1);
    EXPECT_TRUE(list.entries.contains("25544 ISS (ZARYA)             "));
    // Only the blank and the two headings go uncounted.
    EXPECT_EQ(list.satellites, list.entries.size() - 3);
    EXPECT_EQ(SatelliteList::countCaption(list.satellites),
              "Number of Satellites In Selected TLE Files: " + QString::number(list.satellites));
}

TEST_F(SatelliteListTest, CollapsesRunsAndCountsLinesThatStartWithADigit)
{
    // The lead-in goes, and runs of equal lines shrink to half rounded up (two to one, three to
    // two, four to two). A repeat apart from its run stays, and the indent is kept.
    put("amateur.txt", "\r\r\n"
                       "100 (or so) Brightest\r\n"
                       "00001 A\r\n00001 A\r\n"
                       "00002 B\r\n00002 B\r\n00002 B\r\n"
                       "00003 C\r\n00003 C\r\n00003 C\r\n00003 C\r\n"
                       "00001 A\r\n"
                       " 00004 indented\r\n");
    // A letter before four digits reads as a two-digit number, A as 10 and Z as 33, so A0123 shows
    // as 100123. A012 has only three digits and stays as it is.
    put("geo.txt", "\r\r\ngeo title\r\n00005 E\r\nA0123 F\r\nZ9999 G\r\nA012 H\r\n");
    const SatelliteList list = of({Geo, Amateur});

    EXPECT_EQ(list.entries,
              QStringList({"100 (or so) Brightest", "00001 A", "00002 B", "00002 B", "00003 C",
                           "00003 C", "00001 A", " 00004 indented", "", "geo title", "00005 E",
                           "100123 F", "339999 G", "A012 H"}));
    // Ten lines count: the amateur lines from the title through the last 00001 A, with the title
    // counting because it starts with 1. 00005 E, 100123 F and 339999 G count as well.
    EXPECT_EQ(list.satellites, 10); // a six-digit number is shown as such, and counts
}

TEST_F(SatelliteListTest, AnEmptyLastEntryGoesAndMissingFilesAddNothing)
{
    put("amateur.txt", "\r\r\ntitle\r\n00001 A\r\n\r\n");
    EXPECT_EQ(of({Amateur, Geo}).entries, QStringList({"title", "00001 A"}));
    EXPECT_TRUE(of({Geo}).entries.isEmpty());

    const SatelliteList none = of({});
    EXPECT_TRUE(none.entries.isEmpty());
    EXPECT_EQ(none.satellites, 0);
    EXPECT_EQ(SatelliteList::countCaption(0), "Number of Satellites In Selected TLE Files: 0");
}

// Kept lines serve only while the file's bytes are the same: a download that rewrites a list at
// the same size is listed as it now is, and a list that is gone adds nothing.
TEST_F(SatelliteListTest, KeptLinesGiveWayToAChangedFile)
{
    ListFileCache files;
    const auto listed = [&] {
        return SatelliteList::ofCategories(rows({Amateur}), temp.path() + '/', files).entries;
    };
    put("amateur.txt", "7530 OSCAR 7\r\n");
    EXPECT_EQ(listed(), QStringList{"7530 OSCAR 7"});
    EXPECT_EQ(listed(), QStringList{"7530 OSCAR 7"});
    // Same length but different bytes, so the kept lines must not serve.
    put("amateur.txt", "7531 OSCAR 8\r\n");
    EXPECT_EQ(listed(), QStringList{"7531 OSCAR 8"});
    ASSERT_TRUE(QFile::remove(temp.filePath("amateur.txt")));
    EXPECT_EQ(listed(), QStringList());
}
