/*
 * Tests the entry window Form1, started on a temporary folder with a fake clipboard and scripted
 * prompts from OstrelFixture. start puts the clipboard name into the name box and the template.
 * Add (Command1, Enter with a modifier, or Alt+A) appends to lookup.dat and datafile.dat. Test
 * (Command2) opens the Form2 data editor beside the window, and Escape or Alt+C hides both and
 * removes tempfile.dat. Each test checks the database bytes and the prompts shown.
 */
#include "ostrel/Form1.h"
#include "DatabaseLock.h"
#include "OstrelFixture.h"
#include "QStringPrinting.h"
#include "ReferenceDatabase.h"
#include "WriteResult.h"
#include "ostrel/Form2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using ostrel::Form1;

namespace {
const QString NameTaken = QStringLiteral("Details for this satellite already exits in this "
                                         "database file");
const QString NothingAdded =
    QStringLiteral("No name or information has been added please try again");
const QString BlankTemplate =
    QStringLiteral("Name: \nCatalog Number: \nDetails about the satellite: ");
// The index line and data bytes one successful add of the typed notes produces, as the tests below
// check them.
const QByteArray IssIndex = "\"25544 ISS (ZARYA)\",1,82\r\n";
const QByteArray IssData = "Name: 25544 ISS (ZARYA)\r\nCatalog Number: \r\n"
                           "Details about the satellite: Crew of 7\r\n";
} // namespace

// The entry window started on a temporary program folder, with a name on the clipboard.
class Form1Test : public OstrelFixture
{
protected:
    void start(const QString& clipboardText)
    {
        // The clipboard is set before start because start reads the name from it. Waiting for
        // activation makes the key presses that follow reach the window.
        clipboard.value = clipboardText;
        form.start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // What the user does for one satellite: the details typed after the template, then Add.
    void addIss()
    {
        start("25544 ISS (ZARYA)");
        QTest::keyClicks(form.txtInfo, "Crew of 7");
        form.Command1->click();
    }

    // Joins each prompt's title and text with " | ", so an untitled prompt reads " | text".
    QStringList shownMessages() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Shown& shown : prompts.shown)
            texts << shown.title + " | " + shown.text;
        return texts;
    }

    // Built from the fixture's services, so the window works on the temporary folder and the fake
    // clipboard and prompts.
    Form1 form{services};
};

TEST_F(Form1Test, StartsWithTheClipboardNameAndCaretAfterTheTemplate)
{
    start("25544 ISS (ZARYA)");
    EXPECT_EQ(form.windowTitle(), "Satellite Reference Entry Window");
    EXPECT_EQ(form.txtTitle->text(), "25544 ISS (ZARYA)");
    EXPECT_EQ(form.txtInfo->toPlainText(),
              "Name: 25544 ISS (ZARYA)\nCatalog Number: \nDetails about the satellite: ");
    EXPECT_TRUE(form.txtInfo->hasFocus());
    // The caret sits after "Details about the satellite: ", so typing goes straight into the
    // details.
    EXPECT_TRUE(form.txtInfo->textCursor().atEnd());
    // The database files are created, empty.
    EXPECT_TRUE(databaseIs("", ""));
    EXPECT_EQ(form.form2(), nullptr);
}

TEST_F(Form1Test, AnEmptyClipboardLeavesTheNameEmpty)
{
    writeDatabase("\"kept\",1,4\r\n", "abc\r\n");
    start("");
    EXPECT_EQ(form.txtTitle->text(), "");
    EXPECT_EQ(form.txtInfo->toPlainText(), BlankTemplate);
    // An empty clipboard does not touch existing database files.
    EXPECT_TRUE(databaseIs("\"kept\",1,4\r\n", "abc\r\n"));
}

TEST_F(Form1Test, TabOrderRunsFromTheNameToTheAddButton)
{
    start("");
    form.txtTitle->setFocus();
    QStringList order;
    for (int step = 0; step < 5; ++step) {
        // Five steps follow the whole chain once; Tab is sent to whichever widget has focus at
        // each step.
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"txtTitle", "txtInfo", "Command3", "Command2", "Command1"}));
}

TEST_F(Form1Test, AddStoresTheRecordWithCrLfAndEmptiesTheBoxes)
{
    addIss();
    EXPECT_TRUE(prompts.shown.isEmpty()) << shownMessages().join('\n').toStdString();
    EXPECT_TRUE(databaseIs(IssIndex, IssData));
    EXPECT_EQ(form.txtTitle->text(), "");
    EXPECT_EQ(form.txtInfo->toPlainText(), BlankTemplate);

    // At once again: the empty name is refused, nothing is written.
    form.Command1->click();
    // The second Add finds both boxes emptied by the first and is refused with the Data entry
    // error prompt.
    EXPECT_EQ(shownMessages(), QStringList("Data entry error | " + NothingAdded));
    EXPECT_TRUE(databaseIs(IssIndex, IssData));
}

TEST_F(Form1Test, AnEntryWithABlankNameMakesTheEmptyNameTaken)
{
    writeDatabase("\"  \",1,4\r\n", "abc\r\n");
    start("");
    // The index already holds a name of only spaces and the name box is empty, yet the prompt is
    // the duplicate one. The taken check therefore comes before the empty check, and names compare
    // with their spaces trimmed.
    form.Command1->click();
    EXPECT_EQ(shownMessages(), QStringList(" | " + NameTaken));
    EXPECT_TRUE(databaseIs("\"  \",1,4\r\n", "abc\r\n"));
}

TEST_F(Form1Test, AnEmptyTextIsRefused)
{
    start("25544 ISS (ZARYA)");
    // With the text cleared, Add is refused even though the name box holds a name.
    form.txtInfo->clear();
    form.Command1->click();
    EXPECT_EQ(shownMessages(), QStringList("Data entry error | " + NothingAdded));
    EXPECT_TRUE(databaseIs("", ""));
}

namespace {
class NameAlreadyPresent : public Form1Test, public ::testing::WithParamInterface<const char*>
{
};
} // namespace

TEST_P(NameAlreadyPresent, IsRefusedAndNothingIsWritten)
{
    writeDatabase(IssIndex, IssData);
    // Names that differ from the stored one only in case or surrounding spaces count as taken, and
    // both boxes keep what was typed.
    start(QString::fromUtf8(GetParam()));
    QTest::keyClicks(form.txtInfo, "more");
    const QString typed = form.txtInfo->toPlainText();
    form.Command1->click();
    EXPECT_EQ(shownMessages(), QStringList(" | " + NameTaken));
    EXPECT_TRUE(databaseIs(IssIndex, IssData));
    EXPECT_EQ(form.txtTitle->text(), QString::fromUtf8(GetParam()));
    EXPECT_EQ(form.txtInfo->toPlainText(), typed);
}

INSTANTIATE_TEST_SUITE_P(Names, NameAlreadyPresent,
                         ::testing::Values("25544 ISS (ZARYA)", "25544 iss (zarya)",
                                           "  25544 ISS (ZARYA) ", "25544 Iss (Zarya)  "));

namespace {
struct EnterCase
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool adds;
};

class EnterInTheText : public Form1Test, public ::testing::WithParamInterface<EnterCase>
{
};
} // namespace

TEST_P(EnterInTheText, AddsWithAModifierAndBreaksTheLineAlone)
{
    start("25544 ISS (ZARYA)");
    QTest::keyClicks(form.txtInfo, "Crew of 7");
    QTest::keyClick(form.txtInfo, GetParam().key, GetParam().modifiers);
    // Return with Ctrl, Shift or Alt, or Ctrl with keypad Enter, adds. Plain Return or keypad
    // Enter inserts a line break, which shows as the trailing "\n".
    if (GetParam().adds) {
        EXPECT_TRUE(databaseIs(IssIndex, IssData));
        EXPECT_EQ(form.txtInfo->toPlainText(), BlankTemplate);
    } else {
        EXPECT_TRUE(databaseIs("", ""));
        EXPECT_EQ(form.txtInfo->toPlainText(), "Name: 25544 ISS (ZARYA)\nCatalog Number: \n"
                                               "Details about the satellite: Crew of 7\n");
    }
    EXPECT_TRUE(prompts.shown.isEmpty()) << shownMessages().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EnterInTheText,
    ::testing::Values(EnterCase{"CtrlEnter", Qt::Key_Return, Qt::ControlModifier, true},
                      EnterCase{"ShiftEnter", Qt::Key_Return, Qt::ShiftModifier, true},
                      EnterCase{"AltEnter", Qt::Key_Return, Qt::AltModifier, true},
                      EnterCase{"CtrlKeypadEnter", Qt::Key_Enter,
                                Qt::ControlModifier | Qt::KeypadModifier, true},
                      EnterCase{"Enter", Qt::Key_Return, Qt::NoModifier, false},
                      EnterCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
class EscapeIn : public Form1Test, public ::testing::WithParamInterface<const char*>
{
};
} // namespace

TEST_P(EscapeIn, EndsTheEditorWithoutAScratchFile)
{
    // The scratch file exists beforehand, so its removal on Escape can be seen.
    write("tempfile.dat", "scratch");
    start("25544 ISS (ZARYA)");
    form.Command2->click();
    ASSERT_TRUE(form.form2()->isVisible());
    // Escape is sent to each of the five controls in turn. The data editor is hidden but still
    // held, since form2 stays non-null.
    QTest::keyClick(form.findChild<QWidget*>(GetParam()), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.form2()->isVisible());
    EXPECT_EQ(bytes("tempfile.dat"), "(missing)");
    EXPECT_TRUE(databaseIs("", ""));
}

INSTANTIATE_TEST_SUITE_P(Controls, EscapeIn,
                         ::testing::Values("txtTitle", "txtInfo", "Command1", "Command2",
                                           "Command3"));

// An access key presses its button as a click would, which takes a moment to show.
TEST_F(Form1Test, AccessKeysPressTheButtons)
{
    write("tempfile.dat", "scratch");
    start("25544 ISS (ZARYA)");
    QTest::keyClicks(form.txtInfo, "Crew of 7");
    QTest::keyClick(form.txtInfo, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(databaseIs(IssIndex, IssData)); }));

    QTest::keyClick(form.txtInfo, Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.form2() && form.form2()->isVisible(); }));

    // The data editor took activation, so the entry window is activated again before Alt+C is sent
    // to it.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.txtInfo, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
    EXPECT_FALSE(form.form2()->isVisible());
    EXPECT_EQ(bytes("tempfile.dat"), "(missing)");
}

TEST_F(Form1Test, TestShowsTheDataEditorBesideWithEveryName)
{
    writeDatabase("\"zeta\",1,4\r\n\"Alpha\",1,4\r\n", "zzz\r\n");
    start("");
    form.Command2->click();
    ostrel::Form2* editor = form.form2();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), "Data Editor");
    EXPECT_EQ(editor->List1->count(), 2);
    // The label counts the names in the list: two here.
    EXPECT_EQ(editor->Label1->text(), "Files contained in list: 2");
    // The entry window stays usable meanwhile.
    EXPECT_TRUE(form.isEnabled());
    // The editor is not modal, so the entry window stays usable while it is open.
    EXPECT_FALSE(editor->isModal());
}

TEST_F(Form1Test, AnAddReloadsTheDataEditorHidden)
{
    start("25544 ISS (ZARYA)");
    form.Command2->click();
    ostrel::Form2* editor = form.form2();
    ASSERT_EQ(editor->List1->count(), 0);

    QTest::keyClicks(form.txtInfo, "Crew of 7");
    form.Command1->click();
    // An add while the editor is open hides it and reloads its list with the new name.
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(editor->List1->count(), 1);
    EXPECT_EQ(editor->List1->item(0)->text(), "25544 ISS (ZARYA)");
    EXPECT_EQ(editor->Label1->text(), "Files contained in list: 1");
}

// The database stays as it was and the boxes keep what the user typed.
TEST_F(Form1Test, AFailedAddSaysWhyAndKeepsTheText)
{
    // A name holding double quotes, the characters that wrap names in the index, is refused with
    // WriteResult's message, and nothing is written.
    start("say \"hi\"");
    QTest::keyClicks(form.txtInfo, "notes");
    const QString typed = form.txtInfo->toPlainText();
    form.Command1->click();
    EXPECT_EQ(shownMessages(), QStringList(" | The notes were not added.\n\n" +
                                           WriteResult::nameRefused().message()));
    EXPECT_TRUE(databaseIs("", ""));
    EXPECT_EQ(form.txtTitle->text(), "say \"hi\"");
    EXPECT_EQ(form.txtInfo->toPlainText(), typed);

    prompts.shown.clear();
    form.txtTitle->setText("25544 ISS (ZARYA)");
    ASSERT_TRUE(QFile::remove(path("datafile.dat")));
    // A folder in place of datafile.dat makes the write fail. The prompt names that path, and
    // lookup.dat stays empty, so the index is not written either.
    ASSERT_TRUE(QDir(temp.path()).mkdir("datafile.dat"));
    form.Command1->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].text.startsWith("The notes were not added.\n\n"));
    EXPECT_TRUE(prompts.shown[0].text.contains(QDir::toNativeSeparators(path("datafile.dat"))))
        << prompts.shown[0].text.toStdString();
    EXPECT_EQ(bytes("lookup.dat"), "");
    EXPECT_EQ(form.txtInfo->toPlainText(), typed);
}

// Another program holding the database keeps the window neither hidden nor silent.
TEST_F(Form1Test, ABusyDatabaseIsToldOnceTheWindowIsUp)
{
    bool upWhenTold = false;
    // Records whether the window was visible at the moment the prompt appeared.
    prompts.onPrompt = [&] { upWhenTold = form.isVisible(); };
    {
        // The lock is held only inside this block. Once it is released at the closing brace, Add
        // succeeds with no further prompt.
        const DatabaseLock otherProgram(path("lookup.lock"), DatabaseLock::BriefWait);
        ASSERT_EQ(otherProgram.state(), DatabaseLock::State::Held);
        start("25544 ISS (ZARYA)");
        EXPECT_EQ(shownMessages(),
                  QStringList(" | The reference database is in use by another program. The notes "
                              "can be typed meanwhile and added once it is done."));
        EXPECT_TRUE(upWhenTold);
        EXPECT_EQ(form.txtTitle->text(), "25544 ISS (ZARYA)");
        // While another program holds the lock, start does not create the index file.
        EXPECT_EQ(bytes("lookup.dat"), "(missing)");
    }
    QTest::keyClicks(form.txtInfo, "Crew of 7");
    form.Command1->click();
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(databaseIs(IssIndex, IssData));
}

namespace {
struct EditorCase
{
    QPoint entryAt;
    bool fits; // beside or below the entry window, on the screen
};

class EditorBeside : public Form1Test, public ::testing::WithParamInterface<EditorCase>
{
};
} // namespace

// Where it fits beside or below it covers nothing of the entry window, its buttons least of
// all; where it does not, it still lies wholly on the screen.
TEST_P(EditorBeside, LiesOnTheScreenCoveringNothingWhereItFits)
{
    start("");
    const QRect room = form.screen()->availableGeometry();
    // The entry window is placed relative to the screen's available area, so the cases do not
    // depend on panels.
    form.move(room.topLeft() + GetParam().entryAt);
    form.Command2->click();
    const ostrel::Form2* editor = form.form2();
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_TRUE(room.contains(editor->frameGeometry()));
    if (GetParam().fits) {
        EXPECT_FALSE(editor->frameGeometry().intersects(form.frameGeometry()));
    }
}

// At 200, 100 there may be no room beside or below, so that case checks only that the editor stays
// on the screen.
INSTANTIATE_TEST_SUITE_P(EntryAt, EditorBeside,
                         ::testing::Values(EditorCase{QPoint(0, 0), true},
                                           EditorCase{QPoint(400, 0), true},
                                           EditorCase{QPoint(200, 100), false}));
