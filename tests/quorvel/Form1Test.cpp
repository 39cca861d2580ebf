/*
 * Exercises the main window Form1, built in each test from the fixture's services and downloads()
 * and usually shown before any check. Tests read its state through its public widgets and menus,
 * and drive it with QTest key and mouse events or by calling its slots directly. They observe the
 * results through the fixture's clipboard, launcher and prompts objects, which record what the
 * window does, and through the page file at services.pageFile. Stored settings are written before
 * a Form1 is built, so a test that needs a different stored value builds a second window.
 */
#include "Form1.h"
#include "CategoryCatalogue.h"
#include "EllReg.h"
#include "HtmlView.h"
#include "InformationPage.h"
#include "QuorvelFixture.h"
#include "TargetFolder.h"
#include "Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

class Form1Test : public QuorvelFixture
{
protected:
    // Returns the page file's bytes, or the text "<missing>" when the file cannot be opened, so a
    // missing file shows up as a readable mismatch rather than as an empty array.
    QByteArray pageBytes() const
    {
        QFile page(services.pageFile);
        return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray("<missing>");
    }

    // Rows in `selected` must exist in `entries`, since item() returns null for a row out of range
    // and setSelected would then be called on null.
    void selectSatellites(Form1& form, const QStringList& entries, const QList<int>& selected)
    {
        form.List2->addItems(entries);
        for (int row : selected)
            form.List2->item(row)->setSelected(true);
    }
};

TEST_F(Form1Test, StartsWithTheCataloguePageAndHomeFolderWhenNothingIsStored)
{
    Form1 form(services, downloads());
    form.show();

    EXPECT_EQ(form.windowTitle(), "Quorvel");
    // An assertion, because item(31) below would be null with fewer than 32 entries.
    ASSERT_EQ(form.List1->count(), 32);
    EXPECT_EQ(form.List1->item(0)->text(), "alldat.txt");
    EXPECT_EQ(form.List1->item(31)->text(), "x-comm.txt");
    EXPECT_TRUE(form.List1->selectedItems().isEmpty());
    EXPECT_EQ(form.List1->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(form.Check2->isChecked());
    EXPECT_FALSE(form.Check1->isChecked());
    EXPECT_EQ(form.Text3->text(), TargetFolder::homeDrive());
    EXPECT_TRUE(form.Text3->text().endsWith('/'));
    EXPECT_EQ(pageBytes(), InformationPage::blankPage());
    // Pins the length as well, so a change to blankPage() itself is caught rather than silently
    // followed by the check above.
    EXPECT_EQ(pageBytes().size(), 33);
    EXPECT_EQ(form.wb1->shownFile(), services.pageFile);
}

TEST_F(Form1Test, ShowsTheInstallFolderAsRead)
{
    // A stored folder is shown exactly as stored, with no separator added, unlike the home-drive
    // default, which ends in '/'.
    settings.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, "/opt/Ciel");
    Form1 form(services, downloads());
    form.show();
    EXPECT_EQ(form.Text3->text(), "/opt/Ciel");

    // An empty stored value counts as none and falls back to the home drive.
    settings.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, "");
    Form1 emptyValue(services, downloads());
    emptyValue.show();
    EXPECT_EQ(emptyValue.Text3->text(), TargetFolder::homeDrive());
}

TEST_F(Form1Test, StartUpGoesOnWhenThePageCannotBeWritten)
{
    // The page path runs through a plain file, so its folder cannot be made and writing the page
    // fails; start-up must still fill the list and the folder box.
    services.pageFile = temp.filePath("cache/no-such-folder-file/page.html");
    QFile blocker(temp.filePath("cache/no-such-folder-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder would be
    blocker.close();
    Form1 form(services, downloads());
    form.show();
    EXPECT_EQ(form.List1->count(), 32);
    EXPECT_EQ(form.Text3->text(), TargetFolder::homeDrive());
}

TEST_F(Form1Test, ControlsCarryTheirNamesTextsAndMenus)
{
    Form1 form(services, downloads());
    const auto text = [&form](const char* name) {
        auto* button = form.findChild<QPushButton*>(name);
        return button ? button->text() : QString("<none>");
    };
    // "&" marks the access key.
    EXPECT_EQ(text("Command1"), "&Download");
    EXPECT_EQ(text("Command3"), "&Exit Program");
    EXPECT_EQ(text("Command4"), "Open &Timer Setup");
    EXPECT_EQ(text("Command2"), "Search for specific satellite &code or name");
    for (const char* name : {"List1", "List2", "Text3", "Label6", "wb1", "Text1", "Text4"})
        EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;

    // Separators become "-" so that each separator's position is compared along with the captions,
    // as in menuMain after "Preset Download Time".
    const auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions())
            list << (action->isSeparator() ? QString("-") : action->text());
        return list;
    };
    EXPECT_EQ(captions(form.menuMain),
              QStringList({"Restore", "Close", "Preset Download Time", "-", "URL's", "Addon Extras",
                           "Show Splash Screen", "Start with the desktop"}));
    EXPECT_EQ(captions(form.menuUrl),
              QStringList({"CDC Homepage", "Celestrak", "Varnel", "Online Sat Info"}));
    EXPECT_EQ(captions(form.menuAddEx), QStringList({"Open editing package", "Clear files"}));
    EXPECT_EQ(captions(form.menuHelp), QStringList({"About", "Readme", "History"}));
    EXPECT_EQ(captions(form.menuDetailslist), QStringList({"Show TLE Breakdown"}));
}

TEST_F(Form1Test, EscapeCopiesTheLastSelectedSatelliteAndStartsTheEditor)
{
    Form1 form(services, downloads());
    form.show();
    // All three rows are selected and the entries carry spaces at either end; only the last
    // selected one, row 2, is copied, and it is trimmed.
    selectSatellites(form, {"25544 ISS (ZARYA)   ", "  07530 OSCAR 7  ", "14781 UOSAT 2"},
                     {0, 1, 2});
    form.List2->setFocus();
    QTest::keyClick(form.List2, Qt::Key_Escape);

    EXPECT_EQ(clipboard.value, "14781 UOSAT 2");
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0], services.programFolder.file("Ostrel"));
    EXPECT_TRUE(launcher.startedArguments[0].isEmpty());
}

TEST_F(Form1Test, EscapeWithOneOrNoSelection)
{
    Form1 form(services, downloads());
    form.show();
    selectSatellites(form, {"25544 ISS (ZARYA)   ", "  07530 OSCAR 7  "}, {1});
    // Escape goes to Command1, not to the list, so the copy does not depend on which control has
    // focus; "  07530 OSCAR 7  " is copied as "07530 OSCAR 7".
    QTest::keyClick(form.Command1, Qt::Key_Escape);
    EXPECT_EQ(clipboard.value, "07530 OSCAR 7");

    // In the search box Escape clears the text instead.
    form.Text2->setText("oscar");
    QCoreApplication::processEvents();
    QTest::keyClick(form.Text2, Qt::Key_Escape);
    EXPECT_TRUE(form.Text2->text().isEmpty());
    // Still one start: clearing the search box does not launch the editor.
    EXPECT_EQ(launcher.started.size(), 1);

    form.List2->clearSelection();
    // Resets the count so the check below sees only writes from this key press.
    clipboard.writes = 0;
    QCoreApplication::processEvents(); // key presses arrive through the event loop
    QTest::keyClick(form.List1, Qt::Key_Escape);
    EXPECT_EQ(clipboard.writes, 0);
    // With nothing selected the clipboard is left alone, but the editor still starts, giving the
    // second start in this test.
    EXPECT_EQ(launcher.started.size(), 2);
}

TEST_F(Form1Test, AnEditorThatCannotStartIsReportedAndTheProgramGoesOn)
{
    // The launcher now reports failure, and run_Click is called directly rather than through a key
    // or a button.
    launcher.succeed = false;
    Form1 form(services, downloads());
    form.show();
    form.run_Click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "inform");
    EXPECT_TRUE(prompts.shown[0].text.contains("could not be started"));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Form1Test, ExitUnloadsWindowsAndDeletesThePage)
{
    Form1 form(services, downloads());
    form.show();
    // A second top-level window, to show that exit hides every shown window and not only Form1.
    QWidget other;
    other.show();
    ASSERT_TRUE(QFile::exists(services.pageFile));
    QSignalSpy ended(&form, &Form1::programEnded);

    form.Command3->click();

    EXPECT_FALSE(QFile::exists(services.pageFile));
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(ended.count(), 1);

    // A missing page file is no error.
    form.Command3_Click();
    EXPECT_EQ(ended.count(), 2);
}

TEST_F(Form1Test, RightClickOnTheBackgroundPopsUpHelp)
{
    Form1 form(services, downloads());
    form.show();
    // A point on the form with no child widget under it, which the next line checks, so that both
    // clicks land on the form itself.
    const QPoint background(Twips::toPixels(9000, &form), Twips::toPixels(9500, &form));
    ASSERT_EQ(form.childAt(background), nullptr);

    QTest::mouseClick(&form, Qt::LeftButton, {}, background);
    EXPECT_FALSE(form.menuHelp->isVisible());
    QTest::mouseClick(&form, Qt::RightButton, {}, background);
    EXPECT_TRUE(form.menuHelp->isVisible());
    // Closes the popup so it does not stay open past the test.
    form.menuHelp->hide();
}

TEST_F(Form1Test, IsCentredOnTheScreenWhenNotMaximised)
{
    Form1 form(services, downloads());
    form.show();
    // The available area leaves out the parts of the screen the desktop reserves.
    const QRect screen = form.screen()->availableGeometry();
    // A few pixels either way for the frame the platform adds.
    EXPECT_LE(std::abs(form.geometry().center().x() - screen.center().x()), 4);
    EXPECT_LE(std::abs(form.geometry().center().y() - screen.center().y()), 4);
}
