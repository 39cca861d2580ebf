/*
 * Checks the fixed texts InfoTexts returns for the about, history and readme pages, each with its
 * own line ending. The about text separates lines with lone CR, the history text puts CR LF
 * between lines but not after the last, and the readme ends every line in CR LF. Each test splits
 * on that separator and compares line by line or as a whole string.
 */
#include "InfoTexts.h"
#include "QStringPrinting.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(InfoTextsTest, AboutIsSevenLinesSeparatedByLoneCarriageReturns)
{
    const QString about = InfoTexts::about();
    // If the text used CR LF, splitting on CR alone would leave a stray LF at the start of each
    // line, so the absence of LF is checked first.
    EXPECT_FALSE(about.contains('\n'));
    const QStringList lines = about.split('\r');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "Quorvel V2.0");
    EXPECT_EQ(lines[1], "");
    EXPECT_FALSE(lines[2].trimmed().isEmpty()); // the author
    EXPECT_EQ(lines[3], "");
    EXPECT_TRUE(QRegularExpression("^Any Queries or Suggestions Please Email Me: \\S+@\\S+\\.\\S+$")
                    .match(lines[4])
                    .hasMatch())
        << lines[4].toStdString();
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Current Version Released On: 12-05-02");
}

TEST(InfoTextsTest, HistoryEndsEachLineButTheLastInCrLf)
{
    EXPECT_EQ(InfoTexts::history(),
              "History of Program:\r\n"
              "\r\n"
              "V2.0 Released on 26/12/03\r\n"
              "Complete remake, additional files added to those available for download, search "
              "engine added, entire new satellite database\r\n"
              "\r\n"
              "V1.0 Released on 12/06/02\r\n"
              "First release of main program");
}

TEST(InfoTextsTest, ReadmeOpensWithItsHeaderAndHoldsItsSectionsInOrder)
{
    const QString readme = InfoTexts::readme();
    // Every line, the last one too, ends in CR LF; no bare CR or LF anywhere.
    EXPECT_TRUE(readme.endsWith("\r\n"));
    // The three counts are equal only when every CR is followed by LF and every LF follows a CR.
    // For example, "a\rb\r\n" has two CRs but one CR LF, so it fails.
    EXPECT_EQ(readme.count("\r\n"), readme.count('\r'));
    EXPECT_EQ(readme.count("\r\n"), readme.count('\n'));

    const QStringList lines = readme.split("\r\n");
    const QString rule(64, '-');
    ASSERT_GT(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 4),
              QStringList({rule, "Readme for Quorvel", "Version 2.0 26/12/03", rule}));

    qsizetype from = 4;
    // Each heading must come after the previous one. indexOf returns -1 for a missing heading,
    // which fails the check, and std::max stops from dropping back to -1, so later headings are
    // still searched after the four header lines.
    for (const char* heading : {"How does it work?", "To use the program:", "Extras:"}) {
        const qsizetype at = lines.indexOf(QString(heading), from);
        EXPECT_GT(at, from) << heading;
        from = std::max(from, at);
    }
    // The editor opens from its folder or with Escape on a selected satellite.
    EXPECT_TRUE(readme.contains("Escape"));
    // The warning not to touch the database files is in capitals.
    const auto warning = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.contains("LOOKUP.DAT") && line.contains("DATAFILE.DAT");
    });
    ASSERT_NE(warning, lines.end());
    EXPECT_EQ(*warning, warning->toUpper());
}

} // namespace
