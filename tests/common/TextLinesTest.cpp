/*
 * Checks TextLines. split breaks bytes into lines at CR LF, a lone CR or a lone LF, adds no line
 * for a final terminator and decodes each line on its own. encode writes each line as UTF-8
 * followed by CR LF. readFile gives no value when the file cannot be read.
 */
#include "TextLines.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

struct SplitCase
{
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

class SplitLines : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitLines, EndsLinesAtCrLfCrAndLf)
{
    EXPECT_EQ(TextLines::split(GetParam().bytes), GetParam().lines);
}

// LF then CR is two endings with an empty line between, while CR then LF is one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLines,
    ::testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"LoneCr", "a\rb\r", {"a", "b"}},
                      SplitCase{"LoneLf", "a\nb\n", {"a", "b"}},
                      SplitCase{"NoFinalTerminator", "a\r\nb", {"a", "b"}},
                      SplitCase{"EmptyLines", "\r\n\r\nx\r\n", {"", "", "x"}},
                      // A list file's lead-in: one CR, then CR LF, reads as two empty lines.
                      SplitCase{"LeadIn", "\r\r\ntitle\r\n", {"", "", "title"}},
                      SplitCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                      SplitCase{"KeepsBlanks", "  x  \r\n", {"  x  "}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second line's lone byte is not valid UTF-8, so that line alone is read as Latin-1 and gives
// the same text as the first line.
TEST(TextLines, ReadsUtf8AndFallsBackToLatin1PerLine)
{
    const QStringList lines = TextLines::split("caf\xc3\xa9\r\ncaf\xe9\r\n");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(lines[1], QString::fromUtf8("caf\xc3\xa9"));
}

// A line is not a file: a byte-order mark at its start is text like any other, and every line
// read writes back as the same text.
TEST(TextLines, ReadsByteOrderMarksAsText)
{
    const QByteArray bytes("\xef\xbb\xbf\xef\xbb\xbfx\r\n\xef\xbb\xbfy\r\nz\xef\xbb\xbf\r\n");
    const QStringList lines = TextLines::split(bytes);
    const QChar mark(0xfeff);
    EXPECT_EQ(lines,
              QStringList({QString(mark) + mark + "x", QString(mark) + "y", "z" + QString(mark)}));
    // The round trip is byte for byte because each line, marks included, goes back out as UTF-8
    // with CR LF after it.
    EXPECT_EQ(TextLines::encode(lines), bytes);
}

TEST(TextLines, WritesCrLfAfterEveryLine)
{
    EXPECT_EQ(TextLines::encode({"a", "", QString::fromUtf8("\xc3\xa9")}),
              QByteArray("a\r\n\r\n\xc3\xa9\r\n"));
}

TEST(TextLines, ReadsAFileOrSaysItCannot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    // Before the file exists, readFile gives no value.
    EXPECT_FALSE(TextLines::readFile(path).has_value());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("one\r\ntwo");
    file.close();
    EXPECT_EQ(TextLines::readFile(path).value(), QStringList({"one", "two"}));
}
