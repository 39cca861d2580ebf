/*
 * Runs isElementData and countElementSets over a table of bodies, each row giving the verdict and
 * the count expected. An empty body counts as element data with no sets, CR, LF and CRLF line ends
 * all count, and a set may follow other text. Lines cut short, set apart by a blank line, in the
 * wrong order or without a blank after the line number are rejected, and only whole sets are
 * counted.
 */
#include "ElementData.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {
// Two lines of one set; left(68) in the cases drops the last character, and a line of that length
// is rejected.
const QByteArray Name = "ISS (ZARYA)             ";
const QByteArray Line1 = "1 25544U 98067A   24001.50000000  .00016717  00000-0  10270-3 0  9005";
const QByteArray Line2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";

// One row per case; its name becomes the test's name.
struct ElementDataCase
{
    const char* name;
    QByteArray body;
    bool elementData;
    qsizetype sets;
};

class ElementDataBody : public ::testing::TestWithParam<ElementDataCase>
{
};
} // namespace

// Each body is checked twice: its verdict, then its count of sets.
TEST_P(ElementDataBody, IsRecognisedAndCounted)
{
    EXPECT_EQ(isElementData(GetParam().body), GetParam().elementData);
    EXPECT_EQ(countElementSets(GetParam().body), GetParam().sets);
}

// In the run of sets one after another the third set's second line is cut to 30 characters, so the
// body still counts as element data and holds 2 sets.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementDataBody,
    ::testing::Values(
        ElementDataCase{"EmptyCategory", "", true, 0},
        ElementDataCase{"CrLf", Name + "\r\n" + Line1 + "\r\n" + Line2 + "\r\n", true, 1},
        ElementDataCase{"LfWithoutFinalEnd", Name + "\n" + Line1 + "\n" + Line2, true, 1},
        ElementDataCase{"LoneCr", Line1 + "\r" + Line2 + "\r", true, 1},
        ElementDataCase{"LaterInTheBody", "notice\r\n" + Name + "\r\n" + Line1 + "\r\n" + Line2,
                        true, 1},
        ElementDataCase{"Notice", "No GP data found\r\n", false, 0},
        ElementDataCase{"WebPage", "<!DOCTYPE html>\n<html><body>Sign in</body></html>\n", false,
                        0},
        ElementDataCase{"LineTwoShort", Line1 + "\r\n" + Line2.left(68) + "\r\n", false, 0},
        ElementDataCase{"LineOneShort", Line1.left(68) + "\r\n" + Line2 + "\r\n", false, 0},
        ElementDataCase{"LinesApart", Line1 + "\r\n\r\n" + Line2 + "\r\n", false, 0},
        ElementDataCase{"WrongOrder", Line2 + "\r\n" + Line1 + "\r\n", false, 0},
        ElementDataCase{"NoBlankAfterNumber", "1" + Line1.mid(2).prepend('X') + "\r\n" + Line2,
                        false, 0},
        ElementDataCase{"SetsOneAfterAnother",
                        Name + "\r\n" + Line1 + "\r\n" + Line2 + "\r\n" + Line1 + "\n" + Line2 +
                            "\n" + Name + "\r\n" + Line1 + "\r\n" + Line2.left(30),
                        true, 2},
        ElementDataCase{"OnlyBlanks", "\r\n\r\n", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });
