/*
 * Checks SearchCategoryFiles, which looks for a text case-insensitively in each category's list
 * file under a folder. It returns one hit per matching line, in category-row then line order, with
 * the line as read after its file name and the category row as its index. The results are compared
 * with the installed lists, with a reference that reads each file line by line, and with fixture
 * files whose lines end in every way and mix encodings. Missing or unreadable files are skipped.
 */
#include "SearchCategoryFiles.h"
#include "CategoryCatalogue.h"
#include "ListFolder.h"
#include "SearchHitPrinting.h"
#include "TextLines.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The expected text is the category's file name, one space, then the line.
SearchHit hit(int row, const QString& line)
{
    return {CategoryCatalogue::textFileName(row) + ' ' + line, row};
}

TEST(SearchCategoryFilesTest, FindsASatelliteInEveryFileThatListsItWithItsLineUnchanged)
{
    // The line keeps its trailing blanks in the hit.
    const QString zarya = "25544 ISS (ZARYA)             ";
    const QList<SearchHit> expected = {hit(0, zarya), hit(1, zarya), hit(26, zarya),
                                       hit(29, zarya)};
    EXPECT_EQ(SearchCategoryFiles("zarya", InstalledLists), expected);
    // Mixed case in the search text finds the same hits.
    EXPECT_EQ(SearchCategoryFiles("iSS (zARYA)", InstalledLists), expected);
    EXPECT_EQ(expected[2].text, "stations.txt 25544 ISS (ZARYA)             ");
}

// What reading each file as text lines and testing each lower-cased line finds.
QList<SearchHit> lineByLine(const QString& text, const QString& folder)
{
    // Reference search: each category file is read in row order, and a file that cannot be read
    // adds no lines.
    QList<SearchHit> hits;
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        const auto lines =
            TextLines::readFile(QDir(folder).filePath(CategoryCatalogue::textFileName(row)));
        for (const QString& line : lines.value_or(QStringList())) {
            // Both sides are lower-cased before comparing.
            if (line.toLower().contains(text.toLower()))
                hits << hit(row, line);
        }
    }
    return hits;
}

TEST(SearchCategoryFilesTest, FindsInTheInstalledFilesWhatALineByLineReadingFinds)
{
    // Numbers, blanks, headings, the file names in the headings, a text found nowhere and one
    // that is not ASCII.
    for (const char* text : {"25544", "oscar 7", "a", " ", "     ", "NOAA 1", ".txt", "(",
                             "no such satellite", "été"}) {
        const QList<SearchHit> expected = lineByLine(text, InstalledLists);
        EXPECT_EQ(SearchCategoryFiles(text, InstalledLists), expected) << text;
    }
    // A single blank hits well over 2000 lines, so the comparison above is not passing on empty
    // results.
    EXPECT_GT(lineByLine(" ", InstalledLists).size(), 2000); // hits in every file
}

// Every way a line can end, and lines in UTF-8, in Latin-1 and with a letter that lowers to
// ASCII, beside plain ASCII ones.
class SearchFixtureFiles : public ::testing::Test
{
protected:
    SearchFixtureFiles()
    {
        // A lone "\r", "\r\n" and a lone "\n" each end a line, so the leading "\r\r\n" gives two
        // empty lines and the last line, with no ending, is still read.
        folder.write("amateur.txt", "\r\r\namateur.txt - amateur\r\n07530 OSCAR 7\r\n"
                                    "  14129 oscar 10  \r\n22825 EYESAT-1\n24278 FO-29\r"
                                    "27607 SAUDISAT 1C\r\n\r\n43017 OSCAR 90 oscar");
        // The second and third lines use UTF-8 and Latin-1 bytes; A0123 is a number in its letter
        // form.
        folder.write("weather.txt", "weather.txt - weather\r\n28654 NOAA 18\r\n"
                                    "99001 M\xc3\x89T\xc3\x89O-SAT\r\n99002 \xc9TOILE\r\n"
                                    "99003 \xe2\x84\xaa-BAND\r\n"
                                    "99004 [ZARYA]@ORBIT\r\n"
                                    "A0123 NEW SAT\r\n");
    }

    ListFolder folder;
};

TEST_F(SearchFixtureFiles, GivesOneHitPerMatchingLineAsTheLineWasRead)
{
    // A search text containing a line break finds nothing, since no line spans two lines; the
    // empty text matches every line, empty ones included.
    const struct
    {
        QString text;
        QList<SearchHit> hits;
    } cases[] = {
        {"oscar",
         {hit(1, "07530 OSCAR 7"), hit(1, "  14129 oscar 10  "), hit(1, "43017 OSCAR 90 oscar")}},
        {"SAT",
         {hit(1, "22825 EYESAT-1"), hit(1, "27607 SAUDISAT 1C"),
          hit(30, QString::fromUtf8("99001 MÉTÉO-SAT")), hit(30, "100123 NEW SAT")}},
        {"noaa", {hit(30, "28654 NOAA 18")}},
        {QString::fromUtf8("météo"), {hit(30, QString::fromUtf8("99001 MÉTÉO-SAT"))}},
        {QString::fromUtf8("étoile"), {hit(30, QString::fromUtf8("99002 ÉTOILE"))}},
        {"k-band", {hit(30, QString::fromUtf8("99003 \u212a-BAND"))}},
        // Only letters have a case: "{" and "`" differ from "[" and "@" by the case bit alone.
        {"[zarya]@orbit", {hit(30, "99004 [ZARYA]@ORBIT")}},
        {"{zarya}", {}},
        {"`orbit", {}},
        {"1\n24278", {}},
        // A six-digit number is found in, and shown instead of, its letter form.
        {"100123", {hit(30, "100123 NEW SAT")}},
        {" new sat", {hit(30, "100123 NEW SAT")}},
        {"",
         {hit(1, ""), hit(1, ""), hit(1, "amateur.txt - amateur"), hit(1, "07530 OSCAR 7"),
          hit(1, "  14129 oscar 10  "), hit(1, "22825 EYESAT-1"), hit(1, "24278 FO-29"),
          hit(1, "27607 SAUDISAT 1C"), hit(1, ""), hit(1, "43017 OSCAR 90 oscar"),
          hit(30, "weather.txt - weather"), hit(30, "28654 NOAA 18"),
          hit(30, QString::fromUtf8("99001 MÉTÉO-SAT")), hit(30, QString::fromUtf8("99002 ÉTOILE")),
          hit(30, QString::fromUtf8("99003 \u212a-BAND")), hit(30, "99004 [ZARYA]@ORBIT"),
          hit(30, "100123 NEW SAT")}},
    };
    // Prints the search text of a failing case.
    for (const auto& c : cases)
        EXPECT_EQ(SearchCategoryFiles(c.text, folder.path()), c.hits) << c.text.toStdString();
}

TEST(SearchCategoryFilesTest, SkipsFilesThatAreMissingOrCannotBeRead)
{
    ListFolder folder;
    folder.write("stations.txt", "25544 ISS (ZARYA)\r\n");
    folder.write("visual.txt", "25544 ISS (ZARYA)\r\n");
    // A folder in place of a file makes it unreadable; the search goes on with the other files.
    QDir(folder.path()).mkdir("amateur.txt"); // a folder where the file would be

    EXPECT_EQ(SearchCategoryFiles("zarya", folder.path()),
              QList<SearchHit>({hit(26, "25544 ISS (ZARYA)"), hit(29, "25544 ISS (ZARYA)")}));
    // A trailing separator on the folder gives the same hits.
    EXPECT_EQ(SearchCategoryFiles("zarya", folder.path() + "/"),
              SearchCategoryFiles("zarya", folder.path()));
    // A folder that does not exist gives no hits rather than an error.
    EXPECT_TRUE(SearchCategoryFiles("zarya", folder.path() + "/missing").isEmpty());
}

} // namespace
