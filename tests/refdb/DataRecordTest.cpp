/*
 * Checks how DataRecord handles record text. Text is trimmed of spaces and line ends, then encoded
 * as UTF-8 bytes closed by one CRLF. It is turned back into display text with a chosen separator
 * after each line, and cut from the data file by a 1-based start and a length that is the byte
 * count less one. Each table-driven suite names its test cases after their name field.
 */
#include "DataRecord.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

struct TrimCase
{
    const char* name;
    QString text;
    QString trimmed;
};

class TrimRecordText : public ::testing::TestWithParam<TrimCase>
{
};

TEST_P(TrimRecordText, RemovesLineEndsAndSpacesAtBothEnds)
{
    EXPECT_EQ(DataRecord::TrimRecordText(GetParam().text), GetParam().trimmed);
}

// Only spaces, CR and LF are trimmed. Tabs stay, and so does a blank line between two lines: in
// KeepsInnerBlankLine only the outer spaces and CRLFs go.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimRecordText,
    ::testing::Values(TrimCase{"Empty", "", ""},
                      TrimCase{"OnlyBlanksAndLineEnds", " \r\n\n\r ", ""},
                      TrimCase{"KeepsInnerBlankLine", "\r\n A\r\n\r\nB \r\n", "A\r\n\r\nB"},
                      TrimCase{"KeepsFinalOneCharacterWord", "Period: 7", "Period: 7"},
                      TrimCase{"KeepsTabs", "\tA\t", "\tA\t"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataRecord, StoresTrimmedUtf8TextAndClosingLineEnd)
{
    EXPECT_EQ(DataRecord::encode(" abc \r\n"), QByteArray("abc\r\n"));
    EXPECT_EQ(DataRecord::encode(QString::fromUtf8("\xc3\xa9")), QByteArray("\xc3\xa9\r\n"));
    // A record whose text trims to nothing is stored as a lone CRLF, not as zero bytes.
    EXPECT_EQ(DataRecord::encode("\r\n  "), QByteArray("\r\n"));
}

struct TextCase
{
    const char* name;
    QByteArray record;
    QString separator;
    QString text;
};

class RecordText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(RecordText, PutsTheSeparatorAfterEveryLine)
{
    EXPECT_EQ(DataRecord::toText(GetParam().record, GetParam().separator), GetParam().text);
}

// Both CRLF and bare LF end a line, and a last line cut off before its line end still gets the
// separator; only zero bytes give empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordText,
    ::testing::Values(TextCase{"ThreeLettersForPage", "abc\r\n", "<br>", "abc<br>"},
                      TextCase{"ThreeLettersForEditor", "abc\r\n", "\r\n", "abc\r\n"},
                      TextCase{"EmptyLineInside", "A\r\n\r\nB\r\n", "<br>", "A<br><br>B<br>"},
                      TextCase{"EmptyRecord", "\r\n", "<br>", "<br>"},
                      TextCase{"NoBytes", "", "<br>", ""},
                      TextCase{"LinuxLineEnds", "A\nB\n", "<br>", "A<br>B<br>"},
                      TextCase{"CutShort", "A\r\nB", "<br>", "A<br>B<br>"},
                      TextCase{"Latin1Line", "caf\xe9\r\n", "|",
                               QString::fromUtf8("caf\xc3\xa9|")}),
    [](const auto& info) { return std::string(info.param.name); });

struct SliceCase
{
    const char* name;
    qint64 start;
    qint64 length;
    QByteArray bytes;
};

class RecordSlice : public ::testing::TestWithParam<SliceCase>
{
};

TEST_P(RecordSlice, TakesOnlyTheBytesThatExist)
{
    // Positions are 1-based and length is the size less one: start 6 with length 4 takes bytes 6
    // to 10, which are def with its CRLF.
    const QByteArray data("abc\r\ndef\r\n");
    EXPECT_EQ(DataRecord::slice(data, GetParam().start, GetParam().length).toByteArray(),
              GetParam().bytes);
}

// Input out of range gives no bytes instead of failing: a start of zero, below zero or past the
// last byte, or a negative length. A length running past the end is cut at the end, even at the
// largest 32-bit value.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordSlice,
    ::testing::Values(SliceCase{"First", 1, 4, "abc\r\n"}, SliceCase{"Second", 6, 4, "def\r\n"},
                      SliceCase{"LengthPastEnd", 6, 50, "def\r\n"},
                      SliceCase{"LargestLength", 6, 2147483647, "def\r\n"},
                      SliceCase{"LastByte", 10, 0, "\n"}, SliceCase{"StartPastEnd", 11, 0, ""},
                      SliceCase{"StartZero", 0, 4, ""}, SliceCase{"StartNegative", -5, 9, ""},
                      SliceCase{"NegativeLength", 1, -7, ""}),
    [](const auto& info) { return std::string(info.param.name); });
