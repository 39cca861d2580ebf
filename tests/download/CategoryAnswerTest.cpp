/*
 * Converts sample CSV category answers into element text through CategoryAnswer::of. Six-digit
 * catalogue numbers use the Letter form, and a sink collects every byte written. Each test builds
 * rows from a fixed header and one template, where only the name, the catalogue number and the
 * mean motion change. It then checks the count of element sets written, the name lines in the
 * text, and the reports of renamed and left-out objects.
 */
#include "CategoryAnswer.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace {
const QByteArray Header = "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,"
                          "RA_OF_ASC_NODE,ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,"
                          "CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
                          "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n";

// Only the name, catalogue number and mean motion vary between rows; the name is quoted, so a
// comma inside it stays part of the name.
QByteArray row(const QByteArray& name, int number, const QByteArray& motion = "15.72125391")
{
    return "\"" + name + "\",1998-067A,2008-09-20T12:25:40.104192," + motion +
           ",.0006703,51.6416,247.4627,130.5360,325.0288,0,U," + QByteArray::number(number) +
           ",292,56353,-.11606E-4,-.00002182,0\r\n";
}

struct Written
{
    CategoryAnswer answer;
    QByteArray text;
};

// The sink appends each chunk as it is written, so `text` holds the whole output once `of`
// returns.
Written written(const QByteArray& body)
{
    Written result;
    result.answer = CategoryAnswer::of(body, TleWriter::SixDigitNumbers::Letter,
                                       [&result](QByteArrayView bytes) { result.text += bytes; });
    return result;
}
} // namespace

// Each object whose name the file holds otherwise is named with its name as sent and as written,
// the first twenty one a line; objects left out are named apart from them.
TEST(CategoryAnswer, NamesTheObjectsWhoseNamesAreWrittenOtherwise)
{
    // There are 24 rows. FAST is left out because its mean motion of 100.1 is above 99.99999999,
    // so 23 sets are written. Every name except ISS (ZARYA) is written differently, which gives 22
    // renamed. The report lists the first 20 (three named ones plus 17 ÉTÉ rows) and counts the
    // other 2.
    QByteArray csv = Header + row("ISS (ZARYA)", 25544) + row("MÉTÉOR-M 2", 40069) +
                     row("STARLINK-31337 [DTC] EXTENDED", 60001) + row("МИР", 16609) +
                     row("FAST", 70000, "100.1");
    for (int i = 0; i < 19; ++i)
        csv += row("ÉTÉ " + QByteArray::number(i), 80000 + i);
    const Written one = written(csv);

    EXPECT_EQ(one.answer.sets(), 23);
    // Name lines are padded to 24 characters. Accented letters lose their accents, and longer
    // names are cut at 24.
    EXPECT_TRUE(one.text.contains("\r\nMETEOR-M 2              \r\n1 40069U"));
    EXPECT_TRUE(one.text.contains("\r\nSTARLINK-31337 [DTC] EXT\r\n1 60001U"));
    // A name with no Latin letters is replaced by the object's international designator, padded
    // the same way.
    EXPECT_TRUE(one.text.contains("\r\n1998-067A               \r\n1 16609U"));
    ASSERT_EQ(one.answer.renamed().size(), 22);
    QString report = "Names changed in geo.tle (a name line holds at most 24 characters, in "
                     "ASCII):\r\n"
                     "  40069 \"MÉTÉOR-M 2\" written as \"METEOR-M 2\"\r\n"
                     "  60001 \"STARLINK-31337 [DTC] EXTENDED\" written as "
                     "\"STARLINK-31337 [DTC] EXT\"\r\n"
                     "  16609 \"МИР\" written as \"1998-067A\"\r\n";
    for (int i = 0; i < 17; ++i)
        report += QString("  %1 \"ÉTÉ %2\" written as \"ETE %2\"\r\n").arg(80000 + i).arg(i);
    report += "  and 2 more names changed in geo.tle\r\n";
    EXPECT_EQ(one.answer.renamedReport("geo.tle"), report);
    EXPECT_EQ(one.answer.leftOutReport("geo.tle"),
              "Objects left out of geo.tle:\r\n  70000 FAST: its MEAN_MOTION 100.1 is outside 0 "
              "to 99.99999999 revolutions a day\r\n");
}

TEST(CategoryAnswer, NamesNothingWhereEveryNameIsWrittenAsSentOrNothingIsWritten)
{
    const struct
    {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"names as sent", Header + row("ISS (ZARYA)", 25544) + row("NEW, SAT", 100123)},
        {"element text, kept as it came",
         "MÉTÉOR-M 2 WITH A NAME PAST 24\r\n"
         "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\r\n"
         "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\r\n"},
        {"an answer that cannot be read, so no file",
         "[{\"OBJECT_NAME\":\"MÉTÉOR\",\"OBJECT_ID\":\"1998-067A\",\"EPOCH\":"
         "\"2008-09-20T12:25:40.104192\",\"MEAN_MOTION\":15.72125391,\"ECCENTRICITY\":0.0006703,"
         "\"INCLINATION\":51.6416,\"RA_OF_ASC_NODE\":247.4627,\"ARG_OF_PERICENTER\":130.536,"
         "\"MEAN_ANOMALY\":325.0288,\"EPHEMERIS_TYPE\":0,\"CLASSIFICATION_TYPE\":\"U\","
         "\"NORAD_CAT_ID\":40069,\"ELEMENT_SET_NO\":292,\"REV_AT_EPOCH\":56353,\"BSTAR\":0,"
         "\"MEAN_MOTION_DOT\":0,\"MEAN_MOTION_DDOT\":0},{\"OBJECT_NAME\":"},
    };
    for (const auto& c : cases) {
        const Written one = written(c.body);
        // For each case, a refusal is expected exactly when no element set was written: the CSV
        // and element-text cases write sets, and the cut-off JSON writes none.
        EXPECT_EQ(one.answer.refusal().isEmpty(), one.answer.sets() > 0) << c.what;
        EXPECT_TRUE(one.answer.renamed().isEmpty()) << c.what;
        EXPECT_EQ(one.answer.renamedReport("geo.tle"), "") << c.what;
    }
}
