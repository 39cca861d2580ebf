#include "TleDecoder.h"

#include <gtest/gtest.h>

namespace {
const QString IssLine1 = "1 25544U 98067A   03360.51782528  .00016717  00000-0  10270-3 0  9005";
const QString IssLine2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";

QString decodeBoth(const QString& name, const QString& line1, const QString& line2)
{
    return DecodeTle(name, line2, DecodeTle(name, line1, QString()));
}
} // namespace

TEST(DecodeTle, WorkedExampleByteForByte)
{
    const QString expected = "Common Satellite Name: ISS (ZARYA)\r\n"
                             "Catalog No.: 25544\r\n"
                             "Security Classification: U\r\n"
                             "International Identification: 98067A  \r\n"
                             "Element TLE Set Last Updated: 26/12/2003\r\n"
                             "1st Time Derivative:  .00016717\r\n"
                             "2nd Time Derivative:  00000\r\n"
                             "Exponent of 2nd Time Derivative: -0\r\n"
                             "Bstar/Drag Term:  10270\r\n"
                             "Exponent of Bstar/Drag Term: -3\r\n"
                             "Ephemeris Type: 0\r\n"
                             "Element Number:  900\r\n"
                             "Inclination:  51.6416\r\n"
                             "Right Ascension of Ascending Node: 247.4627\r\n"
                             "Eccentricity with assumed leading decimal: 0006703\r\n"
                             "Argument of the Perigee: 130.5360\r\n"
                             "Mean Anomaly: 325.0288\r\n"
                             "Revolutions per Day: 15.72125391\r\n"
                             "Revolution Number at Epoch: 56353";
    EXPECT_EQ(decodeBoth("ISS (ZARYA)", IssLine1, IssLine2), expected);
}

TEST(DecodeTle, LineOneStartsAfreshAndLineTwoExtends)
{
    const QString once = DecodeTle("X", IssLine1, QString());
    EXPECT_EQ(DecodeTle("X", IssLine1, once), once);
    const QString afterOther = DecodeTle("X", IssLine2, "kept\r\n");
    EXPECT_TRUE(afterOther.startsWith("kept\r\nInclination:  51.6416\r\n"));
    EXPECT_TRUE(afterOther.endsWith("Revolution Number at Epoch: 56353"));
}

TEST(DecodeTle, OtherLinesLeaveTheBreakdownAlone)
{
    // A name, another leading digit or a leading blank is not taken as an element line.
    for (const QString& line :
         {QString(), QString("ISS (ZARYA)"), QString("3 12345"), QString(" 1 25544U")})
        EXPECT_EQ(DecodeTle("X", line, "before"), "before") << line.toStdString();
}

TEST(DecodeTle, ShortLineOneGivesEveryLabelWithWhatExists)
{
    // Cut off after column 20: the epoch reads year 03, day 0.
    const QString result = DecodeTle("X", IssLine1.left(20), QString());
    // Every line-1 label appears even when its columns are missing, with nothing after ": ".
    EXPECT_EQ(result, "Common Satellite Name: X\r\n"
                      "Catalog No.: 25544\r\n"
                      "Security Classification: U\r\n"
                      "International Identification: 98067A  \r\n"
                      "Element TLE Set Last Updated: 31/12/2002\r\n"
                      "1st Time Derivative: \r\n"
                      "2nd Time Derivative: \r\n"
                      "Exponent of 2nd Time Derivative: \r\n"
                      "Bstar/Drag Term: \r\n"
                      "Exponent of Bstar/Drag Term: \r\n"
                      "Ephemeris Type: \r\n"
                      "Element Number: \r\n");
    EXPECT_EQ(DecodeTle("X", QString("2"), QString()),
              "Inclination: \r\nRight Ascension of Ascending Node: \r\n"
              "Eccentricity with assumed leading decimal: \r\nArgument of the Perigee: \r\n"
              "Mean Anomaly: \r\nRevolutions per Day: \r\nRevolution Number at Epoch: ");
}

struct EpochCase
{
    const char* slot;
    const char* date;
};

class TleEpoch : public ::testing::TestWithParam<EpochCase>
{
};

TEST_P(TleEpoch, IsDayOfTheTwoDigitYear)
{
    EXPECT_EQ(formatTleEpoch(QString(GetParam().slot)), GetParam().date);
}

// Years 57 to 99 are 1900s and 00 to 56 are 2000s. Day 60 is 29 February in 2004 but 1 March in
// 2003. Day 366 of 2055, not a leap year, becomes 1 January 2056, and the day's fraction never
// moves the date. In "ab060" the year stops at once and reads 0, yet the day still reads 060.
INSTANTIATE_TEST_SUITE_P(
    Cases, TleEpoch,
    ::testing::Values(EpochCase{"04060.5", "29/2/2004"}, EpochCase{"03060.5", "1/3/2003"},
                      EpochCase{"00001.0", "1/1/2000"}, EpochCase{"03000.0", "31/12/2002"},
                      EpochCase{"03360.51782528", "26/12/2003"}, EpochCase{"57001.0", "1/1/1957"},
                      EpochCase{"99365.0", "31/12/1999"}, EpochCase{"55366.0", "1/1/2056"},
                      // Blanks are skipped; reading stops at a non-digit.
                      EpochCase{" 3 60.0", "1/3/2003"}, EpochCase{"03", "31/12/2002"},
                      EpochCase{"ab060", "29/2/2000"}));
