/*
 * Tests TableRowPage::split. Its input page is a head, rows of one <TR><TD> cell each on a single
 * line, and a foot. From it, split builds pages that show one cell at a time, no cell, or the
 * first row twice. A page of any other shape gives nullopt. Head and Foot are the exact bytes
 * these tests wrap rows in, and Body is the prefix of every page split builds.
 */
#include "TableRowPage.h"

#include <gtest/gtest.h>

namespace {
const QByteArray Head = "<html><head><style>BODY { color: black; }</style>\r\n"
                        "</head><BODY><TABLE WIDTH=100% cellpadding=5>\r\n";
const QByteArray Foot = "</table></body></html>\r\n";
// Body is Head up to <BODY>, without the table line: cell pages drop the table and end in
// </body></html> with no line end.
const QByteArray Body = "<html><head><style>BODY { color: black; }</style>\r\n</head><BODY>";
} // namespace

TEST(TableRowPage, RowsComeApartIntoTheirCellsUnderThePagesOwnHead)
{
    // The row's and cell's attributes are dropped; only the cell's inner HTML is kept, tags and
    // all, as cellPage shows.
    const std::optional<TableRowPage> page = TableRowPage::split(
        Head + "<TR bgcolor=black><TD width=80%><center><LI>one<br></LI></TD></TR>\r\n" +
        "<tr><td>two <b>bold</b></td></tr>\r\n" + Foot);

    ASSERT_TRUE(page);
    ASSERT_EQ(page->rowCount(), 2);
    EXPECT_EQ(page->emptyPage(), Body + "</body></html>");
    EXPECT_EQ(page->cellPage(0), Body + "<center><LI>one<br></LI></body></html>");
    EXPECT_EQ(page->cellPage(1), Body + "two <b>bold</b></body></html>");
    const QByteArray first = "<TR bgcolor=black><TD width=80%><center><LI>one<br></LI></TD></TR>";
    // twoRowPage repeats the first row whole, attributes kept, inside the table tag from Head,
    // with the line ends between rows removed.
    EXPECT_EQ(page->twoRowPage(),
              Body + "<TABLE WIDTH=100% cellpadding=5>" + first + first + "</table></body></html>");
}

TEST(TableRowPage, LinesMayEndInLineFeedAlone)
{
    QByteArray page = Head + "<TR><TD>one</TD></TR>\r\n" + Foot;
    // Every CRLF becomes LF, including those inside Head, so split must accept both line endings.
    page.replace("\r\n", "\n");
    const std::optional<TableRowPage> split = TableRowPage::split(page);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->cellPage(0), Body + "one</body></html>");
}

// Any other page is shown whole: showing its rows alone would lose or change something.
TEST(TableRowPage, OtherPagesDoNotComeApart)
{
    const QByteArray row = "<TR><TD>one</TD></TR>\r\n";
    // Each page departs from the accepted shape in one way, from no table at all to a missing
    // foot.
    for (const QByteArray& page : {
             QByteArray("<BODY BGCOLOR = black>\r\n</BODY>\r\n"),
             Head + Foot,                                       // a table without rows
             Head + row + "<p>after the table</p>\r\n" + Foot,  // not a row among them
             Head + row + Foot + "<p>after the table</p>\r\n",  // more after the table
             Head + "<TR><TD>a</TD><TD>b</TD></TR>\r\n" + Foot, // two cells
             Head + "<TR><TD>a\r\nb</TD></TR>\r\n" + Foot,      // a row over two lines
             Head + row,                                        // no end
         }) {
        EXPECT_FALSE(TableRowPage::split(page)) << page.constData();
    }
}
