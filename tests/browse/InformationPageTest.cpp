/*
 * Checks InformationPage::build byte for byte against a page assembled here from a fixed head, one
 * table row per shown entry and a fixed foot, plus its row count and rowsCaption. Entries and
 * notes are parallel lists, each note going with the entry at its index.
 */
#include "InformationPage.h"

#include <gtest/gtest.h>

namespace {
const QByteArray Head = "<html><head>\r\n<style type=\"text/css\">\r\nBODY\r\n{\r\n"
                        "  background-color: black;\r\n  font-family: Arial;\r\n"
                        "  font-size: 10pt;\r\n  color: #000000;\r\n}\r\nTD\r\n{\r\n"
                        "  font-size: 10pt;\r\n}\r\nA\r\n{\r\n  color: #000000;\r\n"
                        "  text-decoration: none;\r\n}\r\nA: hover\r\n{\r\n  color: red;\r\n"
                        "}\r\n</style>\r\n</head><BODY><TABLE WIDTH=100% border=0 cellpadding=5 "
                        "cellspacing=1>\r\n";
const QByteArray Foot = "</table></body></html>\r\n";

// Expected satellite row: the trimmed entry in white, a colon and a break, then the notes in the
// given colour.
QByteArray satelliteRow(const QByteArray& name, const QByteArray& colour, const QByteArray& notes)
{
    return "<TR bgcolor=black><TD width=80% valign=top><center><font color =  white><LI>" + name +
           ": <br><font color =  " + colour + ">" + notes + "</LI></TD></TR>\r\n";
}

// Expected text row, as for a heading: the notes alone in the given colour, with no entry name.
QByteArray textRow(const QByteArray& colour, const QByteArray& notes)
{
    return "<TR bgcolor=black><TD width=80% valign=top><center><font color =  " + colour + "><LI>" +
           notes + "</LI></TD></TR>\r\n";
}
} // namespace

TEST(InformationPage, AMixedSelectionByteForByte)
{
    const InformationPage::Built built =
        InformationPage::build({"25544 ISS (ZARYA)   ", "amateur.txt - amateur radio satellites",
                                "07530 OSCAR 7", "00001 no notes", " 14781 UOSAT 2"},
                               {"Space station<br>", "Heading notes<br>",
                                "Oldest<br>second line<br>", "", "Indented<br>"});

    // Five entries give four rows: 00001 has empty notes and is left out, and both ends of each
    // entry are trimmed.
    EXPECT_EQ(built.page, Head + satelliteRow("25544 ISS (ZARYA)", "yellow", "Space station<br>") +
                              textRow("turquoise", "Heading notes<br>") +
                              satelliteRow("07530 OSCAR 7", "green", "Oldest<br>second line<br>") +
                              satelliteRow("14781 UOSAT 2", "yellow", "Indented<br>") + Foot);
    EXPECT_EQ(built.rows, 4);
    EXPECT_EQ(InformationPage::rowsCaption(built.rows), "Information displayed for 4 satellites");
}

TEST(InformationPage, TheBrightestTitleIsATextRowAndMarkupGoesInAsItIs)
{
    // Although it starts with digits, the Brightest title becomes a text row, and the markup and
    // ampersand in the notes go in unescaped.
    const InformationPage::Built built = InformationPage::build(
        {"100 (or so) Brightest", "visual.txt - 100 (or so) Brightest", "title"},
        {"a<br>", "b<br>", "<b>bold</b> & <i>more</i><br>"});
    EXPECT_EQ(built.page, Head + textRow("turquoise", "a<br>") + textRow("red", "b<br>") +
                              textRow("turquoise", "<b>bold</b> & <i>more</i><br>") + Foot);
}

TEST(InformationPage, RowCountCaption)
{
    // An entry whose notes are empty gives no row at all, only the head and foot.
    EXPECT_EQ(InformationPage::build({"25544 ISS"}, {""}).page, Head + Foot);
    EXPECT_EQ(InformationPage::rowsCaption(0), "");
    EXPECT_EQ(InformationPage::rowsCaption(1), "Information displayed for 1 satellite");
    EXPECT_EQ(InformationPage::rowsCaption(2), "Information displayed for 2 satellites");
}
