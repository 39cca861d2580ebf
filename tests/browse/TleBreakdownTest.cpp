/*
 * Checks TleBreakdown::of, which takes the entry list, the selected indexes, the category text
 * file names, a sky-chart install folder and the current time. It finds the selected entry's group
 * heading and reads that category's .tle file under Ciel/cat/satellites for the set with the
 * entry's name and catalogue number. It returns either the breakdown text or a message title and
 * message saying why there is none. SetUp writes the element files into a temporary Ciel folder,
 * and the expected text is built from DecodeTle and TleTrustReport so that only the lookup is
 * under test.
 */
#include "TleBreakdown.h"
#include "TleDecoder.h"
#include "TleTrustReport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString IssLine1 = "1 25544U 98067A   03360.51782528  .00016717  00000-0  10270-3 0  9005";
const QString IssLine2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";
// A fixed now, so the breakdown's trust report and the expected one give the same age.
const QDateTime Now(QDate(2004, 1, 2), QTime(12, 0), Qt::UTC);

QString expectedIss(const QString& name = "ISS (ZARYA)")
{
    return "Line 1 of TLE Data: " + IssLine1 + "\r\nLine 2 of TLE Data: " + IssLine2 + "\r\n" +
           DecodeTle(name, IssLine2, DecodeTle(name, IssLine1, QString())) + "\r\n\r\n" +
           TleTrustReport::of(IssLine1, IssLine2, Now);
}
} // namespace

class TleBreakdownTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(temp.path()).mkpath("Ciel/cat/satellites"));
        // ISS is the second set, after one with truncated lines, so the search must pass over a
        // set of another name; the names are padded with spaces.
        put("stations.tle", ("TIANGONG 1              \r\n1 37820U ...\r\n2 37820 ...\r\n"
                             "ISS (ZARYA)             \r\n" +
                             IssLine1 + "\r\n" + IssLine2 + "\r\n")
                                .toLatin1());
        put("geo.tle", "LAST SAT\r\n" + IssLine1.toLatin1() + "\r\n");
    }

    void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(temp.filePath("Ciel/cat/satellites/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TleBreakdown of(const QStringList& entries, const QList<int>& selected) const
    {
        return TleBreakdown::of(entries, selected, categories, temp.filePath("Ciel"), Now);
    }

    QTemporaryDir temp;
    QStringList categories = {"alldat.txt", "amateur.txt", "geo.txt", "stations.txt"};
    // Entry 5, ISS with a trailing space, sits in the stations group after the blank. Entry 1 is
    // in the amateur group, whose .tle SetUp does not write.
    const QStringList list = {
        "amateur.txt - amateur radio",   "07530 OSCAR 7",    "",
        "stations.txt - space stations", "37820 TIANGONG 1", "25544 ISS (ZARYA) "};
};

TEST_F(TleBreakdownTest, FindsTheSatelliteInItsGroupsTleFile)
{
    // No message is set when a set is found.
    const TleBreakdown breakdown = of(list, {5});
    EXPECT_EQ(breakdown.text, expectedIss());
    EXPECT_TRUE(breakdown.message.isEmpty());
}

TEST_F(TleBreakdownTest, TheFirstGroupsHeadingIsTheFirstEntry)
{
    // The list opens with the heading itself, and the amateur.txt heading after entry 1 does not
    // take its place.
    const TleBreakdown breakdown =
        of({"stations.txt - space stations", "25544 ISS (ZARYA)", "", "amateur.txt"}, {1});
    EXPECT_EQ(breakdown.text, expectedIss());
}

TEST_F(TleBreakdownTest, NamesMatchTrimmedButWithTheirCase)
{
    // ISS's elements under another name.
    put("amateur.tle",
        "  OSCAR 7 \r\n" + IssLine1.toLatin1() + "\r\n" + IssLine2.toLatin1() + "\r\n");
    // The file's padded name matches once trimmed, but case counts, so a lower-case entry finds
    // nothing.
    EXPECT_EQ(of({"amateur.txt", "25544 OSCAR 7"}, {1}).text, expectedIss("OSCAR 7"));
    EXPECT_TRUE(of({"stations.txt", "25544 iss (zarya)"}, {1}).text.isEmpty());
}

struct MessageCase
{
    const char* name;
    QStringList entries;
    QList<int> selected;
    const char* title;
    const char* message; // the category's file name in it, where it names one
};

class TleBreakdownMessage : public TleBreakdownTest,
                            public ::testing::WithParamInterface<MessageCase>
{
};

TEST_P(TleBreakdownMessage, SaysWhyThereIsNone)
{
    const MessageCase& c = GetParam();
    const TleBreakdown breakdown = of(c.entries, c.selected);
    EXPECT_TRUE(breakdown.text.isEmpty());
    EXPECT_EQ(breakdown.messageTitle, c.title);
    // NoFileMessage is a pattern filled with the element file name, the satellites folder and the
    // text file name; other messages are compared as they stand.
    EXPECT_EQ(breakdown.message,
              c.message == TleBreakdown::NoFileMessage
                  ? QString(c.message).arg("amateur.tle", temp.filePath("Ciel/cat/satellites/"),
                                           "amateur.txt")
                  : QString(c.message));
}

// Two selections get their own title, and a missing element file gets its own title and message.
// Every other failure, down to an entry too short for a number and a name, reads as nothing found.
INSTANTIATE_TEST_SUITE_P(Cases, TleBreakdownMessage,
                         ::testing::Values(MessageCase{"NoneSelected",
                                                       {"stations.txt", "25544 ISS (ZARYA)"},
                                                       {},
                                                       TleBreakdown::NothingFoundTitle,
                                                       TleBreakdown::NothingFoundMessage},
                                           MessageCase{"TwoSelected",
                                                       {"stations.txt", "25544 ISS (ZARYA)"},
                                                       {0, 1},
                                                       TleBreakdown::SeveralSelectedTitle,
                                                       TleBreakdown::SeveralSelectedMessage},
                                           MessageCase{"NoCategoryInTheHeading",
                                                       {"my list", "25544 ISS (ZARYA)"},
                                                       {1},
                                                       TleBreakdown::NothingFoundTitle,
                                                       TleBreakdown::NothingFoundMessage},
                                           // Not downloaded yet: downloading is what helps.
                                           MessageCase{"NoTleFile",
                                                       {"amateur.txt", "07530 OSCAR 7"},
                                                       {1},
                                                       TleBreakdown::NoFileTitle,
                                                       TleBreakdown::NoFileMessage},
                                           MessageCase{"NotInTheFile",
                                                       {"stations.txt", "99999 NOBODY"},
                                                       {1},
                                                       TleBreakdown::NothingFoundTitle,
                                                       TleBreakdown::NothingFoundMessage},
                                           MessageCase{"FileEndsBeforeLineTwo",
                                                       {"geo.txt", "99999 LAST SAT"},
                                                       {1},
                                                       TleBreakdown::NothingFoundTitle,
                                                       TleBreakdown::NothingFoundMessage},
                                           MessageCase{"EmptyEntry",
                                                       {"stations.txt", ""},
                                                       {1},
                                                       TleBreakdown::NothingFoundTitle,
                                                       TleBreakdown::NothingFoundMessage},
                                           MessageCase{"TooShortForAName",
                                                       {"stations.txt", "2554"},
                                                       {1},
                                                       TleBreakdown::NothingFoundTitle,
                                                       TleBreakdown::NothingFoundMessage}),
                         [](const auto& info) { return std::string(info.param.name); });

// Names repeat within a file (67 times in the sample files): the set is the one with the
// entry's catalogue number as well as its name.
TEST_F(TleBreakdownTest, FindsTheSetByCatalogueNumberAndName)
{
    // The sample visual.txt serves as visual.tle, with a set appended whose catalogue field is
    // A0123.
    QFile visual(QStringLiteral(QUORVEL_TEST_DATA "/tle/visual.txt"));
    ASSERT_TRUE(visual.open(QIODevice::ReadOnly));
    put("visual.tle",
        visual.readAll() +
            "NEW SAT                 \r\n"
            "1 A0123U 26123B   26335.00000000  .00001000  00000-0  10000-3 0  9991\r\n"
            "2 A0123  97.5000  10.0000 0010000  20.0000  30.0000 15.50000000   127\r\n");
    // Lets the visual.txt heading name a known category.
    categories << "visual.txt";
    const struct
    {
        QString entry;
        QString line1; // empty: nothing found
    } cases[] = {
        {"02802 SL-8 R/B              ", "1 02802U"}, // the first of that name
        {"03230 SL-8 R/B              ", "1 03230U"},
        {"05730 SL-8 R/B", "1 05730U"},
        {"25544 SL-8 R/B", ""},         // no set of that name has that number
        {"03230 SL-8 R/", ""},          // nor has that number a set of that name
        {"100123 NEW SAT", "1 A0123U"}, // a six-digit number, shown as such
        {"10012 NEW SAT", ""},
    };
    for (const auto& c : cases) {
        const TleBreakdown breakdown = of({"visual.txt - brightest", c.entry}, {1});
        const QString shown = breakdown.text.section("\r\n", 0, 0);
        if (c.line1.isEmpty()) {
            EXPECT_EQ(breakdown.messageTitle, TleBreakdown::NothingFoundTitle)
                << c.entry.toStdString();
        } else {
            EXPECT_TRUE(shown.startsWith("Line 1 of TLE Data: " + c.line1))
                << c.entry.toStdString() << ": " << shown.toStdString();
        }
    }
}

// With no sky-chart folder known there is no file, and no download would bring one where the
// breakdown reads: the message says where the folder is set.
TEST_F(TleBreakdownTest, WithoutAnInstallFolderThereIsNoFile)
{
    // An unknown folder name and an empty one both give the no-folder message, filled with the
    // category's text file name, instead of the missing-file message.
    for (const QString install : {"Not Found", ""}) {
        const TleBreakdown breakdown = TleBreakdown::of(list, {5}, categories, install, Now);
        EXPECT_TRUE(breakdown.text.isEmpty());
        EXPECT_EQ(breakdown.messageTitle, TleBreakdown::NoFileTitle);
        EXPECT_EQ(breakdown.message, QString(TleBreakdown::NoFolderMessage).arg("stations.txt"));
        EXPECT_TRUE(breakdown.message.contains("Install_Dir")) << qPrintable(breakdown.message);
    }
}
