/*
 * Tests the picker window: clicking "Pick" reads each category's element file from the tool
 * folder, writes one pick file per category, and speaks through ScriptedPrompts only when a
 * category was skipped or a write failed. Each test gets a fresh ToolFolder, a fresh
 * ScriptedPrompts and a form built from both and shown in SetUp. A successful run leaves the
 * window open and the button enabled for another pick, while a write failure closes the window.
 */
#include "CategoryCatalogue.h"
#include "FakeServices.h"
#include "ToolFolder.h"
#include "picker/Form1.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
constexpr int Amateur = 1;
constexpr int Geo = 4;

// Gives every category the one sample set, so no category is skipped and no prompt is due.
void writeElementFiles(ToolFolder& folder)
{
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row)
        folder.write(CategoryCatalogue::elementFileName(row), ToolFolder::OneSet);
}
} // namespace

class PickerWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { form.show(); }

    ToolFolder folder;
    ScriptedPrompts prompts;
    // Members are constructed in declaration order, so folder and prompts already exist when the
    // form is built from them; moving this line above them would hand the form unconstructed
    // objects.
    picker::Form1 form{folder.elementFolders(), folder.programFolder(), prompts};
};

TEST_F(PickerWindowTest, PicksEveryCategorySilentlyAndCanPickAgain)
{
    EXPECT_EQ(form.windowTitle(), "Picker");
    EXPECT_EQ(form.Command1->text(), "Pick");
    // The work list lies wholly outside the window's own rectangle.
    EXPECT_FALSE(form.rect().intersects(form.List1->geometry())) << "the work list is never seen";
    writeElementFiles(folder);

    form.Command1->click();
    // With every element file present and every pick file written, the picker shows no prompt at
    // all.
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Command1->isEnabled());
    // Each category's pick file holds exactly the one line the picker makes from OneSet.
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row)
        EXPECT_EQ(folder.read(CategoryCatalogue::pickFileName(row)), ToolFolder::OneSetPick);
}

TEST_F(PickerWindowTest, SaysWhichCategoriesItSkipped)
{
    // Only the amateur element file exists. The message names the pick file written
    // ("amateur2.tle") and then the element files it found missing, with the folder it looked in.
    folder.write(CategoryCatalogue::elementFileName(Amateur), ToolFolder::OneSet);
    form.Command1->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    // The prompt is shown with an empty title.
    EXPECT_EQ(prompts.shown[0].title, "");
    // Where it looked, and what it made.
    EXPECT_TRUE(prompts.shown[0].text.startsWith(
        "Pick files written: amateur2.tle.\n\nSkipped, as these files do not exist in " +
        folder.programFolder().path() + ": alldat.tle, education.tle, engineering.tle"))
        << qPrintable(prompts.shown[0].text);
    // The amateur element file existed, so it is not among the skipped names; "amateur2.tle" does
    // not contain "amateur.tle".
    EXPECT_FALSE(prompts.shown[0].text.contains("amateur.tle"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Command1->isEnabled());
}

TEST_F(PickerWindowTest, SaysWhenItWroteNoPickFile)
{
    form.Command1->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(
        "No pick file was written.\n\nSkipped, as these files do not exist in " +
        folder.programFolder().path() + ": alldat.tle, amateur.tle,"))
        << qPrintable(prompts.shown[0].text);
}

TEST_F(PickerWindowTest, ReportsAFailureNamingTheFileAndEnds)
{
    writeElementFiles(folder);
    // A folder in place of geo's pick file makes that write fail; the failure names the pick
    // file's full path and closes the window.
    folder.makeFolder(CategoryCatalogue::pickFileName(Geo));
    form.Command1->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(
        "Could not write " + folder.path(CategoryCatalogue::pickFileName(Geo))));
    EXPECT_FALSE(form.isVisible());
}
