#include "LookupEntry.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>
#include <limits>

struct ParseCase
{
    const char* name;
    QByteArray line;
    QString entryName;
    qint32 start;
    qint32 length;
};

class ParseIndexLine : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseIndexLine, ReadsNameStartAndLength)
{
    const std::optional<LookupEntry> entry = LookupEntry::parse(GetParam().line);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->name, GetParam().entryName);
    EXPECT_EQ(entry->start, GetParam().start);
    EXPECT_EQ(entry->length, GetParam().length);
}

// Start 0 points at no record: a line whose numbers cannot be read yields nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIndexLine,
    ::testing::Values(
        ParseCase{"Written", "\"25544 ISS (ZARYA)\",1,55", "25544 ISS (ZARYA)", 1, 55},
        ParseCase{"CommaInsideQuotes", "\"A, B\",57,4", "A, B", 57, 4},
        ParseCase{"KeepsBlanksInName", "\"  x \",3,1", "  x ", 3, 1},
        ParseCase{"EmptyName", "\"\",3,1", "", 3, 1}, ParseCase{"Unquoted", "X,9,2", "X", 9, 2},
        ParseCase{"BlanksAroundNumbers", "\"X\", 9 , 2 ", "X", 9, 2},
        ParseCase{"NegativeStart", "\"X\",-3,2", "X", -3, 2},
        ParseCase{"Utf8Name", "\"caf\xc3\xa9\",1,1", QString::fromUtf8("caf\xc3\xa9"), 1, 1},
        ParseCase{"Latin1Name", "\"caf\xe9\",1,1", QString::fromUtf8("caf\xc3\xa9"), 1, 1},
        ParseCase{"NameOnly", "\"X\"", "X", 0, 0},
        // The numbers are the line's last two fields; the name lies between the first quote
        // and the last one before them.
        ParseCase{"QuotesInsideTheName", "\"AO-7 \"Oscar\"\",8,7", "AO-7 \"Oscar\"", 8, 7},
        ParseCase{"QuoteAndCommaInsideTheName", "\"\"A\", B\",8,7", "\"A\", B", 8, 7},
        ParseCase{"UnquotedWithCommas", "A, B,9,2", "A, B", 9, 2},
        ParseCase{"UnquotedWithQuotes", "Z\"zz\",9,2", "Z\"zz\"", 9, 2},
        ParseCase{"NoClosingQuote", "\"X,1,4", "X", 1, 4},
        ParseCase{"JunkAfterQuote", "\"X\"junk,1,4", "X", 1, 4},
        ParseCase{"ExtraField", "\"X\",1,4,9", "X", 4, 9},
        ParseCase{"OneNumber", "\"X\",1", "X", 0, 0},
        ParseCase{"NotANumber", "\"X\",one,4", "X", 0, 0},
        ParseCase{"StartPast32Bit", "\"X\",2147483648,4", "X", 0, 0},
        ParseCase{"LengthPast32Bit", "\"X\",1,-2147483649", "X", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LookupEntry, AnEmptyLineIsNoEntry)
{
    EXPECT_FALSE(LookupEntry::parse("").has_value());
}

TEST(LookupEntry, WritesTheLineItReads)
{
    const LookupEntry entry{QString::fromUtf8("A, caf\xc3\xa9"), 57, 4};
    const QByteArray line = entry.toLine();
    EXPECT_EQ(line, QByteArray("\"A, caf\xc3\xa9\",57,4\r\n"));
    const std::optional<LookupEntry> read = LookupEntry::parse(line.chopped(2));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, entry.name);
    EXPECT_EQ(read->start, 57);
    EXPECT_EQ(read->length, 4);
}

// Another tool or damage can leave lines whose names a new entry could not have; a rebuild
// writes each back so that it reads as the same name.
TEST(LookupEntry, WritesBackEveryNameItReads)
{
    for (const QByteArray& line :
         {QByteArray("X\"Y,9,2"), QByteArray("  \"X,9,2"), QByteArray("X\""),
          QByteArray("caf\xe9 \"a\",9,2"), QByteArray("\"X, 1, 2"), QByteArray(",9,2"),
          QByteArray("\"\xef\xbb\xbf\xef\xbb\xbfX\",9,2")}) {
        const std::optional<LookupEntry> read = LookupEntry::parse(line);
        ASSERT_TRUE(read.has_value()) << line.toStdString();
        const LookupEntry moved{read->name, 57, 4};
        const std::optional<LookupEntry> again = LookupEntry::parse(moved.toLine().chopped(2));
        ASSERT_TRUE(again.has_value()) << line.toStdString();
        EXPECT_EQ(again->name, read->name) << line.toStdString();
        EXPECT_EQ(again->start, 57) << line.toStdString();
        EXPECT_EQ(again->length, 4) << line.toStdString();
    }
    // A name alone goes between quotes, whatever it holds.
    EXPECT_EQ((LookupEntry{"X\"Y", 57, 4}.toLine()), QByteArray("\"X\"Y\",57,4\r\n"));
    EXPECT_EQ((LookupEntry{"X, Y", 57, 4}.toLine()), QByteArray("\"X, Y\",57,4\r\n"));
}

// An entry read from a line and moved to another record keeps what stood before its numbers,
// byte for byte, whoever wrote it.
TEST(LookupEntry, AMovedEntryKeepsItsNameFieldByteForByte)
{
    for (const QByteArray& field :
         {QByteArray("\"AO-7 \"Oscar\"\""), QByteArray("X\"Y"), QByteArray("\"caf\xe9\""),
          QByteArray("  \"X\" "), QByteArray("\"X\",1"), QByteArray("plain")}) {
        const std::optional<LookupEntry> read = LookupEntry::parse(field + ",8,7");
        ASSERT_TRUE(read.has_value()) << field.toStdString();
        const std::optional<LookupEntry> moved = read->movedTo(100, 6);
        ASSERT_TRUE(moved.has_value()) << field.toStdString();
        EXPECT_EQ(moved->toLine(), field + ",101,5\r\n");
        EXPECT_EQ(moved->name, read->name);
    }
}

TEST(LookupEntry, RecordStartsAfterTheDataAndStoresItsSizeLessOne)
{
    const std::optional<LookupEntry> first = LookupEntry::forRecord("ISS", 0, 56);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->start, 1);
    EXPECT_EQ(first->length, 55);
    // The last byte of a record must have a 32-bit position.
    const qint64 max = std::numeric_limits<qint32>::max();
    EXPECT_TRUE(LookupEntry::forRecord("X", max - 5, 5).has_value());
    EXPECT_FALSE(LookupEntry::forRecord("X", max - 5, 6).has_value());
}

TEST(LookupEntry, NameWithQuoteOrLineEndCannotBeStored)
{
    EXPECT_TRUE(LookupEntry::canHoldName("25544 ISS, (ZARYA) 'x'"));
    EXPECT_TRUE(LookupEntry::canHoldName(""));
    for (const char* name : {"a\"b", "a\rb", "a\nb", "\""})
        EXPECT_FALSE(LookupEntry::canHoldName(QString::fromLatin1(name))) << name;
}
