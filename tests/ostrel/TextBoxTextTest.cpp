/*
 * Checks that TextBoxText puts stored text into a QPlainTextEdit and reads it back. fill shows CR
 * LF, a lone CR and a lone LF each as one line break. textOf turns every break back into CR LF and
 * keeps characters such as the no-break space, which the box's own plain text changes. The
 * parameterised cases go through fill and then textOf; the last test types into the box with the
 * different Enter keys.
 */
#include "ostrel/TextBoxText.h"
#include "QStringPrinting.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using ostrel::TextBoxText;

namespace {
// One text and what fill and textOf should make of it; name becomes the test's suffix.
struct LineEndCase
{
    const char* name;
    QString text;
    QString shown;  // the box's plain text: LF alone
    QString stored; // what the box gives back: CR LF
};

class TextBoxLineEnds : public ::testing::TestWithParam<LineEndCase>
{
};
} // namespace

TEST_P(TextBoxLineEnds, CrossTheBoxAsCrLf)
{
    QPlainTextEdit box;
    TextBoxText::fill(&box, GetParam().text);
    EXPECT_EQ(box.toPlainText(), GetParam().shown);
    EXPECT_EQ(TextBoxText::textOf(&box), GetParam().stored);
}

// LoneCrAndLf shows the conversion is not a round trip: a bare CR or LF comes back as CR LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxLineEnds,
    ::testing::Values(LineEndCase{"Empty", "", "", ""},
                      LineEndCase{"RecordLines", "one\r\ntwo\r\n", "one\ntwo\n", "one\r\ntwo\r\n"},
                      LineEndCase{"EmptyLines", "\r\n\r\nx", "\n\nx", "\r\n\r\nx"},
                      LineEndCase{"LoneCrAndLf", "a\rb\nc", "a\nb\nc", "a\r\nb\r\nc"},
                      // A plain-text read of the box would turn it into a space.
                      LineEndCase{"NoBreakSpace",
                                  QString::fromUtf8("a\xc2\xa0"
                                                    "b"),
                                  QString::fromUtf8("a b"),
                                  QString::fromUtf8("a\xc2\xa0"
                                                    "b")}),
    [](const auto& info) { return std::string(info.param.name); });

// Return starts a new paragraph, Shift+Return puts a line separator inside one, and keypad Enter
// starts another paragraph. All three come back as CR LF, the last one as the trailing CR LF after
// three.
TEST(TextBoxText, LineBreaksTypedInTheBoxAreCrLf)
{
    QPlainTextEdit box;
    QTest::keyClicks(&box, "one");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "two");
    // Shift+Enter breaks the line within the paragraph.
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&box, "three");
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(TextBoxText::textOf(&box), "one\r\ntwo\r\nthree\r\n");
}
