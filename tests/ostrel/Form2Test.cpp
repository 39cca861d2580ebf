/*
 * Drives the data editor window against a temporary folder holding lookup.dat, an index of names
 * each with a 1-based offset and a length, and datafile.dat, the records those entries point to.
 * Each test writes both files, loads and shows the form, then clicks list rows and buttons.
 * Afterwards it compares both files byte for byte and reads the prompts the form raised through
 * the scripted prompt double. Update and Delete rewrite the data file in the list's order,
 * dropping bytes no entry refers to. A list that has gone stale or could not be read is read again
 * rather than written over.
 */
#include "ostrel/Form2.h"
#include "OstrelFixture.h"
#include "QStringPrinting.h"
#include "ReferenceDatabase.h"
#include "WriteResult.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using ostrel::Form2;

namespace {
// zeta, Alpha and beta written in that order, with bytes no entry refers to between them;
// Alpha's record has two lines around an empty one.
const QByteArray UnsortedIndex = "\"zeta\",1,8\r\n"
                                 "\"Alpha\",22,18\r\n"
                                 "\"beta\",41,8\r\n";
// Bytes 1 to 9 are zeta's record, 10 to 21 the unreferenced run, 22 to 40 Alpha's and 41 to 49
// beta's. Each record spans from its offset through offset plus length, so a length is one less
// than the record's byte count: Alpha's 19 bytes give 18.
const QByteArray UnsortedData = "Z notes\r\nunreferenced"
                                "A notes\r\n\r\nsecond\r\n"
                                "B notes\r\n";
// What a rewrite in the list's order makes of it.
const QByteArray SortedIndex = "\"Alpha\",1,18\r\n"
                               "\"beta\",20,8\r\n"
                               "\"zeta\",29,8\r\n";
const QByteArray SortedData = "A notes\r\n\r\nsecond\r\nB notes\r\nZ notes\r\n";
} // namespace

// The data editor window loaded on a temporary program folder, as the entry window's Test
// loads and shows it.
class Form2Test : public OstrelFixture
{
protected:
    // Writes both files before load, which reads them into the list; the wait for exposure lets
    // the key clicks that follow reach a shown window.
    void open(const QByteArray& index, const QByteArray& data)
    {
        writeDatabase(index, data);
        form.load();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The list's texts in row order, which is how the tests check the sorting.
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < form.List1->count(); ++row)
            names << form.List1->item(row)->text();
        return names;
    }

    // Setting the current item both selects the row and makes the form show that name's record,
    // which the tests read from Text1 straight after. The name must match exactly one row; for two
    // equal names a test picks the row by number instead.
    void select(const QString& name)
    {
        const QList<QListWidgetItem*> found = form.List1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        form.List1->setCurrentItem(found.first());
    }

    // Only selected rows count, so after Update or a reload this shows whether the edited entry
    // kept its selection.
    QStringList selected() const
    {
        QStringList names;
        for (const QListWidgetItem* item : form.List1->selectedItems())
            names << item->text();
        return names;
    }

    // Each prompt as title, bar, text; the prompts these tests expect carry an empty title, hence
    // the leading " | " in expected strings.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Shown& shown : prompts.shown)
            texts << shown.title + " | " + shown.text;
        return texts;
    }

    // Built after the fixture's temporary folder exists and pointed at it as the program folder;
    // the prompt double collects what the form says.
    Form2 form{prompts, temp.path()};
};

TEST_F(Form2Test, AnEmptyIndexGivesAnEmptyList)
{
    // Empty files are a valid database: no entries and no prompt.
    open("", "");
    EXPECT_EQ(form.windowTitle(), "Data Editor");
    EXPECT_EQ(form.List1->count(), 0);
    EXPECT_EQ(form.Label1->text(), "Files contained in list: 0");
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(Form2Test, ListsTheNamesAlphabeticallyWithTheirCount)
{
    open(UnsortedIndex, UnsortedData);
    EXPECT_EQ(listed(), QStringList({"Alpha", "beta", "zeta"}));
    EXPECT_EQ(form.Label1->text(), "Files contained in list: 3");
    EXPECT_TRUE(prompts.shown.isEmpty()) << shownTexts().join('\n').toStdString();
}

TEST_F(Form2Test, ClickingANameShowsEveryLineOfItsRecord)
{
    open(UnsortedIndex, UnsortedData);
    select("Alpha");
    // Record lines end in CR LF in the file but show as LF in the box; the empty middle line
    // survives.
    EXPECT_EQ(form.Text1->toPlainText(), "A notes\n\nsecond\n");
    select("zeta");
    EXPECT_EQ(form.Text1->toPlainText(), "Z notes\n");
    // Selecting only reads: both files are still as written.
    EXPECT_TRUE(databaseIs(UnsortedIndex, UnsortedData));
}

TEST_F(Form2Test, UpdateStoresTheTextOfTheSelectedNameWithCrLf)
{
    open(UnsortedIndex, UnsortedData);
    select("beta");
    // Ctrl+End goes past the record's trailing newline, so "more" starts a new line; Shift+Return
    // then breaks the line within the paragraph, which still stores as CR LF.
    QTest::keyClick(form.Text1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(form.Text1, "more");
    QTest::keyClick(form.Text1, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(form.Text1, "lsat");
    form.Command2->click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << shownTexts().join('\n').toStdString();
    // The rewrite follows the list's order and drops the unreferenced bytes. Alpha moves to 1,
    // beta's 21 bytes (B notes, more, lsat, each with CR LF) start at 20 with length 20, and zeta
    // follows at 41. Update adds the final CR LF the box text lacks.
    EXPECT_TRUE(databaseIs("\"Alpha\",1,18\r\n\"beta\",20,20\r\n\"zeta\",41,8\r\n",
                           "A notes\r\n\r\nsecond\r\nB notes\r\nmore\r\nlsat\r\nZ notes\r\n"));
    // The text stays, and so does the entry being edited.
    EXPECT_EQ(form.Text1->toPlainText(), "B notes\nmore\nlsat");
    EXPECT_EQ(selected(), QStringList({"beta"}));
    EXPECT_EQ(listed(), QStringList({"Alpha", "beta", "zeta"}));

    // A typo corrected in the text still showing: the second Update stores it.
    QTest::keyClick(form.Text1, Qt::Key_Backspace);
    QTest::keyClick(form.Text1, Qt::Key_Backspace);
    QTest::keyClick(form.Text1, Qt::Key_Backspace);
    // Three backspaces take off "sat"; "ast" keeps the record the same size, so the index stays as
    // it was.
    QTest::keyClicks(form.Text1, "ast");
    form.Command2->click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << shownTexts().join('\n').toStdString();
    EXPECT_TRUE(databaseIs("\"Alpha\",1,18\r\n\"beta\",20,20\r\n\"zeta\",41,8\r\n",
                           "A notes\r\n\r\nsecond\r\nB notes\r\nmore\r\nlast\r\nZ notes\r\n"));
    EXPECT_EQ(selected(), QStringList({"beta"}));
}

// Of two entries with one name, the one edited stays selected.
TEST_F(Form2Test, UpdateKeepsTheSameOfTwoEqualNamesSelected)
{
    open("\"twin\",1,4\r\n\"twin\",6,4\r\n", "one\r\ntwo\r\n");
    form.List1->setCurrentRow(1);
    // The box shows the first twin's record even with row 1 picked, yet Update writes to the
    // second entry, the one selected.
    EXPECT_EQ(form.Text1->toPlainText(), "one\n") << "the first entry's notes, as ever";
    form.Text1->setPlainText("second");
    form.Command2->click();
    // Only the second entry changes: "second" plus CR LF is 8 bytes, so length 7 at offset 6.
    EXPECT_TRUE(databaseIs("\"twin\",1,4\r\n\"twin\",6,7\r\n", "one\r\nsecond\r\n"));
    EXPECT_EQ(form.List1->currentRow(), 1);
    EXPECT_TRUE(form.List1->item(1)->isSelected());
}

TEST_F(Form2Test, ARecordPassedThroughTheBoxUnchangedStaysByteForByte)
{
    // A no-break space, an empty line and an indented line.
    const QByteArray record = "caf\xc3\xa9\xc2\xa0"
                              "au lait\r\n\r\n  indented\r\n";
    // Length 29 is one less than the record's 30 bytes, so the entry covers the whole record.
    const QByteArray index = "\"X\",1,29\r\n";
    open(index, record);
    select("X");
    // Update with the text untouched must give back the same bytes; a plain-text read of the box
    // would turn the no-break space into a space.
    form.Command2->click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << shownTexts().join('\n').toStdString();
    EXPECT_TRUE(databaseIs(index, record));
}

TEST_F(Form2Test, DeleteRemovesOnlyTheSelectedEntry)
{
    open(UnsortedIndex, UnsortedData);
    select("beta");
    form.Command3->click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << shownTexts().join('\n').toStdString();
    // With beta gone, zeta moves up to offset 20, right after Alpha's 19 bytes.
    EXPECT_TRUE(
        databaseIs("\"Alpha\",1,18\r\n\"zeta\",20,8\r\n", "A notes\r\n\r\nsecond\r\nZ notes\r\n"));
    EXPECT_EQ(listed(), QStringList({"Alpha", "zeta"}));
    EXPECT_EQ(form.Label1->text(), "Files contained in list: 2");
    // The box is emptied along with the deleted entry.
    EXPECT_EQ(form.Text1->toPlainText(), "");
}

TEST_F(Form2Test, CloseWindowHidesAndEmptiesIt)
{
    open(UnsortedIndex, UnsortedData);
    select("beta");
    // Close window clears the list and the box as well as hiding, and writes nothing.
    form.Command1->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.List1->count(), 0);
    EXPECT_EQ(form.Text1->toPlainText(), "");
    EXPECT_TRUE(databaseIs(UnsortedIndex, UnsortedData));
}

namespace {
// Update or Delete, and what they say when they fail.
struct CommandCase
{
    const char* name;
    // The form's slot, called directly through this pointer so both suites share one test body per
    // command.
    void (Form2::*command)();
    QString whatFailed;
    QString betaAfter; // beta's notes once the command has worked
};

// Several editors at once: another one appended a record after this one's Load.
class StaleList : public Form2Test, public ::testing::WithParamInterface<CommandCase>
{
};
} // namespace

TEST_P(StaleList, ChangesNothingAndIsReloaded)
{
    open(UnsortedIndex, UnsortedData);
    select("beta");
    form.Text1->setPlainText("typed");
    ReferenceDatabase second(temp.path());
    // Appends gamma through a second database object on the same folder, after the form has
    // loaded.
    ASSERT_TRUE(second.AppendRecord("gamma", "G notes").ok());
    const QByteArray index = bytes("lookup.dat");
    const QByteArray data = bytes("datafile.dat");
    // gamma lands after the 49 bytes of UnsortedData, at offset 50, with "G notes" plus CR LF
    // giving length 8.
    ASSERT_EQ(index, UnsortedIndex + "\"gamma\",50,8\r\n");

    (form.*GetParam().command)();
    // The prompt names what failed, then a blank line, then the stale-file message; the files
    // still match what the second database left, so nothing was written.
    EXPECT_EQ(shownTexts(), QStringList(" | " + GetParam().whatFailed + "\n\n" +
                                        WriteResult::changedByAnotherProgram().message()));
    EXPECT_TRUE(databaseIs(index, data));
    // The failure reloads the list, which now takes in gamma.
    EXPECT_EQ(listed(), QStringList({"Alpha", "beta", "gamma", "zeta"}));
    // The typed text stays with its entry while the list is read again.
    EXPECT_EQ(selected(), QStringList({"beta"}));
    EXPECT_EQ(form.Text1->toPlainText(), "typed");

    // From the list read again, pressing it again works.
    prompts.shown.clear();
    (form.*GetParam().command)();
    // Against the reloaded list the command goes through, and gamma's record is still found by the
    // second database.
    EXPECT_TRUE(prompts.shown.isEmpty()) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(second.LookupSatelliteInfo("gamma", "\r\n"), "G notes\r\n");
    // betaAfter is the stored text with its added CR LF for Update, and empty for Delete, where
    // beta has no record left.
    EXPECT_EQ(second.LookupSatelliteInfo("beta", "\r\n"), GetParam().betaAfter);
}

// Update and Delete work on the selected entry: with none selected they say so and store
// nothing, whatever the text box holds.
class NothingSelected : public Form2Test, public ::testing::WithParamInterface<CommandCase>
{
};

TEST_P(NothingSelected, SaysSoAndChangesNothing)
{
    open(UnsortedIndex, UnsortedData);
    form.Text1->setPlainText("typed");
    (form.*GetParam().command)();
    EXPECT_EQ(shownTexts(), QStringList(" | " + GetParam().whatFailed +
                                        "\n\nNo name is selected in the list, so nothing was "
                                        "changed. Select the name first."));
    EXPECT_TRUE(databaseIs(UnsortedIndex, UnsortedData));
    EXPECT_EQ(listed(), QStringList({"Alpha", "beta", "zeta"}));
    // Text in the box without a selection is not enough: the command refuses and leaves the box as
    // typed.
    EXPECT_EQ(form.Text1->toPlainText(), "typed");
}

// One case per command, used by both NothingSelected and StaleList; whatFailed is the line each
// failure prompt begins with.
const auto Commands = ::testing::Values(
    CommandCase{"Update", &Form2::Command2_Click, "The notes were not updated.", "typed\r\n"},
    CommandCase{"Delete", &Form2::Command3_Click, "The entry was not deleted.", ""});
// The case's name becomes the test suffix, as in
// Commands/StaleList.ChangesNothingAndIsReloaded/Update.
const auto NameOfCase = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Commands, NothingSelected, Commands, NameOfCase);
INSTANTIATE_TEST_SUITE_P(Commands, StaleList, Commands, NameOfCase);

TEST_F(Form2Test, EntriesWithNamesANewEntryCannotHaveCanBeChangedAndDeleted)
{
    // X"Y stands unquoted in the index with a quote inside; its record is bytes 1 to 5, ok's 6 to
    // 10.
    open("X\"Y,1,4\r\n\"ok\",6,4\r\n", "xxx\r\nooo\r\n");
    // ok before X"Y shows the sort ignores case; by code point X would come first.
    EXPECT_EQ(listed(), QStringList({"ok", "X\"Y"}));
    select("X\"Y");
    EXPECT_EQ(form.Text1->toPlainText(), "xxx\n");
    form.Text1->setPlainText("new");
    form.Command2->click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << shownTexts().join('\n').toStdString();
    // The rewrite puts ok first, in list order, and writes X"Y's index line back unquoted, with
    // new plus CR LF at offset 6.
    EXPECT_TRUE(databaseIs("\"ok\",1,4\r\nX\"Y,6,4\r\n", "ooo\r\nnew\r\n"));

    select("X\"Y");
    form.Command3->click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << shownTexts().join('\n').toStdString();
    EXPECT_TRUE(databaseIs("\"ok\",1,4\r\n", "ooo\r\n"));
}

// An older writer without quote escapes left quotes inside a quoted name; the entry keeps its
// name and notes, byte for byte, whatever is done to the others.
TEST_F(Form2Test, ANameHoldingQuotesKeepsItsNotesThroughUpdateAndDelete)
{
    // The name is everything between the outer quotes, inner quotes included; 1,16 covers Mode B
    // and Oscar 7 with their CR LFs, 17 bytes.
    const QByteArray oscar = "\"AO-7 \"Oscar\"\",1,16\r\n";
    open(oscar + "\"ISS\",18,10\r\n", "Mode B\r\nOscar 7\r\nCrew of 7\r\n");
    EXPECT_EQ(listed(), QStringList({"AO-7 \"Oscar\"", "ISS"}));
    select("AO-7 \"Oscar\"");
    EXPECT_EQ(form.Text1->toPlainText(), "Mode B\nOscar 7\n");

    select("ISS");
    form.Text1->setPlainText("new");
    form.Command2->click();
    // Oscar's index line and 17 bytes stay as they were; only ISS's length drops to 4, for new
    // plus CR LF.
    EXPECT_TRUE(databaseIs(oscar + "\"ISS\",18,4\r\n", "Mode B\r\nOscar 7\r\nnew\r\n"));
    select("ISS");
    form.Command3->click();
    EXPECT_TRUE(databaseIs(oscar, "Mode B\r\nOscar 7\r\n"));
    EXPECT_TRUE(prompts.shown.isEmpty()) << shownTexts().join('\n').toStdString();
}

// A read that fails says what could not be read, and nothing of storing or changing.
TEST_F(Form2Test, ALockFileThatCannotBeMadeIsAReadFailure)
{
    // A plain file where the program folder should be: lookup.lock cannot be made inside it, and
    // load reports that as failing to read the list.
    write("file", "");
    Form2 inFile(prompts, path("file"));
    inFile.load();
    // The reason carries the path in native separators and ends with the system's error text.
    EXPECT_EQ(shownTexts(), QStringList(" | The list of names could not be read.\n\n" +
                                        QDir::toNativeSeparators(path("file/lookup.lock")) +
                                        " cannot be created: Not a directory"));
}

TEST_F(Form2Test, AnIndexThatCannotBeReadIsReportedAndNothingIsChanged)
{
    // A folder named lookup.dat makes the index exist yet be unreadable.
    ASSERT_TRUE(QDir(temp.path()).mkdir("lookup.dat"));
    write("datafile.dat", "kept\r\n");
    form.load();
    const QString unreadable =
        QDir::toNativeSeparators(path("lookup.dat")) + QStringLiteral(" cannot be read.");
    EXPECT_EQ(shownTexts(),
              QStringList(" | The list of names could not be read.\n\n" + unreadable));
    EXPECT_EQ(form.List1->count(), 0);
    EXPECT_EQ(form.Label1->text(), "Files contained in list: 0");

    // Update and Delete from no list at all store nothing; the list is tried again.
    for (QPushButton* command : {form.Command2, form.Command3}) {
        prompts.shown.clear();
        command->click();
        // Each press gives two prompts: the command's own failure, then the reload it tries,
        // failing again.
        ASSERT_EQ(prompts.shown.size(), 2);
        EXPECT_TRUE(prompts.shown[0].text.endsWith(
            "\n\nThe list of names could not be read, so nothing was stored."));
        EXPECT_EQ(prompts.shown[1].text, "The list of names could not be read.\n\n" + unreadable);
        // The data file is never touched.
        EXPECT_EQ(bytes("datafile.dat"), "kept\r\n");
    }
}

TEST_F(Form2Test, ARecordThatCannotBeReadIsReported)
{
    // "X" points at bytes 1 to 5 of a data file that is then replaced by a folder, so reading the
    // record on selection fails.
    open("\"X\",1,4\r\n", "");
    ASSERT_TRUE(QFile::remove(path("datafile.dat")));
    ASSERT_TRUE(QDir(temp.path()).mkdir("datafile.dat"));
    form.Text1->setPlainText("earlier");
    select("X");
    EXPECT_EQ(shownTexts(),
              QStringList(" | The notes on \"X\" could not be read.\n\n" +
                          QDir::toNativeSeparators(path("datafile.dat")) + " cannot be read."));
    // The box is emptied rather than keeping "earlier" next to a name whose record could not be
    // read.
    EXPECT_EQ(form.Text1->toPlainText(), "");
}
