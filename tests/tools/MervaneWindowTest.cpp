/*
 * Tests mervane's Form1 window, which shows the category titles and transfers the pick files into
 * the satellite lists. Each fixture test installs the lists in a ToolFolder, builds the form over
 * that program folder with ScriptedPrompts recording every message it would show, and shows the
 * form before clicking its buttons. The failure test puts a folder in place of one list file,
 * before or after the titles are shown, and expects one message naming that file and the window
 * closed.
 */
#include "CategoryCatalogue.h"
#include "FakeServices.h"
#include "ToolFolder.h"
#include "mervane/Form1.h"
#include "mervane/TitleTransfer.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
constexpr int Amateur = 1;
constexpr int Geo = 4;

// Item texts from top to bottom, so a whole list compares in one assertion.
QStringList texts(const QListWidget* list)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries;
}
} // namespace

class MervaneWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp runs after the members are built, so the lists are installed once the form exists
        // but before any button is clicked.
        folder.installLists();
        form.show();
    }

    // Members are built in declaration order: folder and prompts must come before form, which is
    // given both.
    ToolFolder folder;
    ScriptedPrompts prompts;
    mervane::Form1 form{folder.programFolder(), prompts};
};

TEST_F(MervaneWindowTest, OffersTheTransferOnlyOnceTitlesAreShown)
{
    EXPECT_EQ(form.windowTitle(), "Title Transfer");
    EXPECT_EQ(form.Command1->text(), "Show Titles");
    EXPECT_EQ(form.Command2->text(), "Transfer Titles");
    EXPECT_EQ(form.nextInFocusChain(), form.Command1) << "Show Titles is first in tab order";
    EXPECT_TRUE(form.Command1->isEnabled());
    EXPECT_FALSE(form.Command2->isEnabled());

    form.Command1->click();
    EXPECT_TRUE(prompts.shown.isEmpty());
    const QStringList titles = texts(form.List2);
    ASSERT_EQ(titles.size(), mervane::TitleTransfer::CategoryCount);
    EXPECT_EQ(titles.first(), "amateur.txt - amateur radio satellites");
    EXPECT_EQ(titles.last(), "x-comm.txt - experimental communication satellites");
    EXPECT_TRUE(form.Command2->isEnabled());

    // Pick files are written only after the titles are shown, so the transfer has something to
    // take in.
    folder.writePickFiles();
    form.Command2->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].text.startsWith("The satellite lists are written"));
    EXPECT_FALSE(prompts.shown[0].text.contains("Skipped"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.Command2->isEnabled());
    EXPECT_TRUE(form.Command1->isEnabled());
    // The list file's bytes are compared exactly, line ends included.
    EXPECT_EQ(folder.read(ToolFolder::listFile(Amateur)),
              "\r\r\namateur.txt - amateur radio satellites\r\n00001 SAT OF amateur\r\n");

    form.Command1->click();
    EXPECT_EQ(texts(form.List2), titles) << "the lists it wrote give back their titles";
    EXPECT_TRUE(form.Command2->isEnabled());
}

TEST_F(MervaneWindowTest, TheTransferSaysWhichCategoriesItSkipped)
{
    // Only the amateur category has a pick file, so the message should list the others, beginning
    // with education2.tle, engineering2.tle.
    folder.write(CategoryCatalogue::pickFileName(Amateur), "07530 OSCAR 7\r\n");
    form.Command1->click();
    form.Command2->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].text.contains("education2.tle, engineering2.tle"));
    EXPECT_FALSE(prompts.shown[0].text.contains("amateur2.tle"));
    EXPECT_FALSE(prompts.shown[0].text.contains("alldat"));
}

TEST_F(MervaneWindowTest, WithoutPickFilesItSaysThereWasNothingToTransfer)
{
    // Read before any click, to show that a transfer with nothing to take leaves the list file
    // byte for byte as it was.
    const QByteArray list = folder.read(ToolFolder::listFile(Amateur));
    form.Command1->click();
    form.Command2->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(
        prompts.shown[0].text,
        "There was nothing to transfer: none of the pick files exists. Run the picker first.");
    EXPECT_EQ(folder.read(ToolFolder::listFile(Amateur)), list) << "the lists stay as they were";
    EXPECT_TRUE(form.Command2->isEnabled()) << "the titles still hold";

    folder.writePickFiles();
    form.Command2->click();
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_TRUE(prompts.shown[1].text.startsWith("The satellite lists are written"));
}

TEST(MervaneWindowFailureTest, ReportsAFailureOfEitherCommandNamingTheFileAndEnds)
{
    // false makes Show Titles fail, true makes Transfer Titles fail, which needs the titles shown
    // first.
    for (const bool inTransfer : {false, true}) {
        ToolFolder folder;
        folder.installLists();
        folder.writePickFiles();
        ScriptedPrompts prompts;
        mervane::Form1 form(folder.programFolder(), prompts);
        form.show();
        if (inTransfer)
            form.Command1->click();
        // A folder at the geo list's path can be neither read nor written as a file.
        folder.makeFolder(ToolFolder::listFile(Geo));

        (inTransfer ? form.Command2 : form.Command1)->click();
        ASSERT_EQ(prompts.shown.size(), 1);
        EXPECT_TRUE(prompts.shown[0].text.startsWith(
            QString(inTransfer ? "Could not write " : "Could not read ") +
            folder.path(ToolFolder::listFile(Geo))))
            << prompts.shown[0].text.toStdString();
        EXPECT_FALSE(form.isVisible());
    }
}
