/*
 * Checks the rule for switching the saved file extension between .tle and .txt. One table of six
 * cases runs first against ExtensionChoice::chosenAfter with scripted prompt answers. It runs
 * again against Form1's two check boxes, changed by a mouse click and by setChecked. The yes/no
 * question must appear only when a change leaves .tle, and on the form exactly one box must end up
 * checked.
 */
#include "ExtensionChoice.h"
#include "Form1.h"
#include "QuorvelFixture.h"

#include <QCheckBox>
#include <QTest>

namespace {
using Box = FileExtension;

const QString Title = "Query file extension change";
const QString Question =
    "Please remember that if you wish to run the 'picker' and 'mervane' programs to update the "
    "database with satellites from the new TLE files then the TLE files must be in .tle format to "
    "work! Do you wish to continue with the file extension change?";

struct ExtensionCase
{
    const char* name;
    Box box;      // the box that changes
    bool checked; // its new state
    bool answer;  // Yes or No, when asked
    bool asked;
    bool txtAfter;
    // The table is arranged so that every case that asks starts from .tle and every case that does
    // not ask starts from .txt. For example, CheckTle does not ask and starts with .txt checked.
    bool txtBefore() const { return !asked; } // only a change away from ".tle" asks
};

// The fields in order are name, box, checked, answer, asked and txtAfter. For example, in
// ClearTleNo clearing .tle asks, and the answer No keeps .tle, so txtAfter is false.
const ExtensionCase extensionCases[] = {
    {"CheckTxtYes", Box::Txt, true, true, true, true},
    {"CheckTxtNo", Box::Txt, true, false, true, false},
    {"ClearTleYes", Box::Tle, false, true, true, true},
    {"ClearTleNo", Box::Tle, false, false, true, false},
    {"CheckTle", Box::Tle, true, false, false, false},
    {"ClearTxt", Box::Txt, false, false, false, true},
};

void PrintTo(const ExtensionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExtensionRule : public ::testing::TestWithParam<ExtensionCase>
{
};

TEST_P(ExtensionRule, AsksOnlyWhenLeavingTle)
{
    const ExtensionCase& c = GetParam();
    ScriptedPrompts prompts;
    prompts.answers = {c.answer};

    EXPECT_EQ(ExtensionChoice::chosenAfter(c.box, c.checked, prompts),
              c.txtAfter ? FileExtension::Txt : FileExtension::Tle);

    // ASSERT, not EXPECT, so shown[0] is never read from an empty list.
    ASSERT_EQ(prompts.shown.size(), c.asked ? 1 : 0);
    if (c.asked) {
        EXPECT_EQ(prompts.shown[0].kind, "yesno");
        EXPECT_EQ(prompts.shown[0].title, Title);
        EXPECT_EQ(prompts.shown[0].text, Question);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ExtensionRule, ::testing::ValuesIn(extensionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same table on the main window's boxes, changed by a mouse click and by code (as other
// windows do); afterwards exactly one box is checked.
class Form1ExtensionBoxes : public QuorvelFixture,
                            public ::testing::WithParamInterface<std::tuple<ExtensionCase, bool>>
{
};

TEST_P(Form1ExtensionBoxes, KeepExactlyOneBoxChecked)
{
    const auto& [c, byClick] = GetParam();
    Form1 form(services, downloads());
    form.show();
    // Cases that start from .txt check Check1 first and answer its question Yes. The recorded
    // prompts are then cleared, so only the change under test is counted.
    if (c.txtBefore()) {
        prompts.answers = {true};
        form.Check1->setChecked(true);
        ASSERT_FALSE(form.Check2->isChecked());
        prompts.shown.clear();
    }
    QCheckBox* box = c.box == Box::Txt ? form.Check1 : form.Check2;
    // The box must not already be in its new state, or the click or setChecked would change
    // nothing.
    ASSERT_NE(box->isChecked(), c.checked);
    prompts.answers = {c.answer};

    // A click toggles the box. The precondition above makes that toggle the same as
    // setChecked(c.checked).
    if (byClick)
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    else
        box->setChecked(c.checked);

    EXPECT_EQ(form.Check1->isChecked(), c.txtAfter);
    EXPECT_EQ(form.Check2->isChecked(), !c.txtAfter);
    EXPECT_EQ(prompts.shown.size(), c.asked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Form1ExtensionBoxes,
                         ::testing::Combine(::testing::ValuesIn(extensionCases), ::testing::Bool()),
                         [](const auto& info) {
                             // The case name gets "ByClick" or "ByCode", for example
                             // "CheckTxtYesByClick".
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "ByClick" : "ByCode");
                         });
} // namespace
