/*
 * Tests the main window's menu actions, close box and splash against the fixture's fakes: a
 * launcher that records addresses and programs, scripted prompts that record what is shown and
 * give queued answers, and a trash placed under the test's temporary folder. The fixture points
 * the home folder and XDG_DATA_HOME into that folder; its helpers create files in the program
 * folder and list the program folder and the trash. Each test builds its own Form1 from services
 * and downloads.
 */
#include "DatabaseFolder.h"
#include "DatabaseLock.h"
#include "Form1.h"
#include "Form3.h"
#include "QuorvelFixture.h"
#include "ScopedHome.h"
#include "openwin.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

class Form1MenuTest : public QuorvelFixture
{
protected:
    // The desktop's trash is found in the test's own space: the program folder lies on the
    // home folder's file system, so its files go to $XDG_DATA_HOME/Trash.
    const ScopedHome home{temp.path()};
    const ScopedVariable dataHome{"XDG_DATA_HOME", temp.filePath("data")};

    // Lists only regular files, sorted by QDir::Name, which is case sensitive, so OTHER.DAT comes
    // before the lower-case names.
    QStringList trashed() const
    {
        return QDir(temp.filePath("data/Trash/files")).entryList(QDir::Files, QDir::Name);
    }

    // A fatal assertion here returns only from this helper, not from the calling test.
    void put(const QString& name)
    {
        QFile file(services.programFolder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    QStringList programFiles() const
    {
        return QDir(services.programFolder.path()).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(Form1MenuTest, WebPagesOpenInTheBrowserOrSayWhichSettingToFillIn)
{
    services.config.personalTlePage = "https://example.org/tle";
    Form1 form(services, downloads());
    // Both actions have addresses, so each one goes to the launcher's opened list instead of a
    // prompt.
    form.actCelestrak->trigger();
    form.actVarnel->trigger();
    EXPECT_EQ(launcher.opened, QStringList({"https://celestrak.org", "https://example.org/tle"}));

    // Neither page has an address in the configuration, so each trigger shows one prompt naming
    // the key to fill in.
    form.actCDCHP->trigger();
    form.actHalvory->trigger();
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0].text,
              "No address is set for \"CDC Homepage\". Write it as SkyChartHome= in the [pages] "
              "section of " +
                  services.config.userFile + ".");
    EXPECT_TRUE(prompts.shown[1].text.contains("OnlineSatInfo="));

    // A browser named in the configuration is started with the address.
    services.config.browser = "/usr/bin/some-browser";
    Form1 withBrowser(services, downloads());
    withBrowser.actCelestrak->trigger();
    EXPECT_EQ(launcher.started, QStringList({"/usr/bin/some-browser"}));
    EXPECT_EQ(launcher.startedArguments.last(), QStringList({"https://celestrak.org"}));

    // With the launcher failing, the same action gives a prompt instead.
    launcher.succeed = false;
    withBrowser.actCelestrak->trigger();
    EXPECT_EQ(prompts.shown.last().text,
              "The browser could not be started to show https://celestrak.org.");
}

TEST_F(Form1MenuTest, ClearFilesMovesEveryDatFileToTheTrashAfterYesWithNoTheDefault)
{
    for (const char* name : {"lookup.dat", "datafile.dat", "tempfile.dat", "OTHER.DAT", "keep.txt"})
        put(name);
    Form1 form(services, downloads());
    // Answers are used in order: the first Clear gets No and leaves all five files, and the second
    // gets Yes. keep.txt stays because only .dat files go, matched regardless of case, as
    // OTHER.DAT shows.
    prompts.answers = {false, true};
    form.actClear->trigger();
    EXPECT_EQ(programFiles().size(), 5);
    EXPECT_EQ(trashed(), QStringList());
    form.actClear->trigger();
    EXPECT_EQ(programFiles(), QStringList({"keep.txt"}));
    EXPECT_EQ(trashed(), QStringList({"OTHER.DAT", "datafile.dat", "lookup.dat", "tempfile.dat"}));
    // There are two confirmations and one report after the Yes.
    ASSERT_EQ(prompts.shown.size(), 3);
    EXPECT_EQ(prompts.shown[0].kind, "yesno-default-no");
    EXPECT_TRUE(prompts.shown[0].defaultNo);
    EXPECT_EQ(prompts.shown[0].title, "Destroy all DAT files?");
    EXPECT_EQ(prompts.shown[0].text, "Are you sure?");
    // One line says where they went.
    EXPECT_EQ(prompts.shown[2].kind, "inform");
    // The report orders the names without regard to case, unlike trashed(), so OTHER.DAT sits
    // third here.
    EXPECT_EQ(prompts.shown[2].text,
              "The DAT files, your satellite notes among them, were moved to the trash in " +
                  temp.filePath("data/Trash/files") +
                  ", from where they can be restored: datafile.dat, lookup.dat, OTHER.DAT, "
                  "tempfile.dat.");

    // Nothing to clear: nothing is said.
    form.actClear->trigger();
    // The fourth prompt is the confirmation; with no .dat file left, no report follows it.
    EXPECT_EQ(prompts.shown.size(), 4);
}

TEST_F(Form1MenuTest, ClearFilesDeletesNothingWhileAnEditorHoldsTheDatabase)
{
    for (const char* name : {"lookup.dat", "datafile.dat", "lookup2.dat"})
        put(name);
    Form1 form(services, downloads());
    {
        // As an editor's rebuild holds it.
        const DatabaseLock editor(DatabaseFolder(services.programFolder.path()).lockPath(),
                                  DatabaseLock::BriefWait);
        // The lock makes lookup.lock, which is why that file is listed below and is gone once the
        // lock's scope ends.
        ASSERT_EQ(editor.state(), DatabaseLock::State::Held);
        form.actClear->trigger();
        EXPECT_EQ(programFiles(),
                  QStringList({"datafile.dat", "lookup.dat", "lookup.lock", "lookup2.dat"}));
        // One confirmation, then the notice that nothing was deleted.
        ASSERT_EQ(prompts.shown.size(), 2);
        EXPECT_EQ(prompts.shown[1].kind, "inform");
        EXPECT_TRUE(prompts.shown[1].text.startsWith("An editor is busy with the reference "
                                                     "database, so no file was deleted."))
            << prompts.shown[1].text.toStdString();
    }
    // Once it is done, the files go.
    form.actClear->trigger();
    EXPECT_EQ(programFiles(), QStringList());
    EXPECT_EQ(trashed(), QStringList({"datafile.dat", "lookup.dat", "lookup2.dat"}));
    EXPECT_EQ(prompts.shown.size(), 4);
}

TEST_F(Form1MenuTest, WithoutANotificationAreaTheCloseBoxMinimisesAndTheProgramGoesOn)
{
    // This behaviour is checked only where no notification area exists.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this desktop has a notification area";
    Form1 form(services, downloads());
    QSignalSpy ended(&form, &Form1::programEnded);
    form.show();
    // Closing minimises instead of hiding and does not emit programEnded.
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(ended.count(), 0);

    // Open brings the minimised window back, maximised.
    form.actOpen->trigger();
    EXPECT_TRUE(form.isMaximized());
    EXPECT_TRUE(form.isVisible());

    // Only Exit hides the window and ends the program.
    form.Command3_Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(Form1MenuTest, TheSplashOpensTheMainWindowOrAKeyEndsTheProgram)
{
    Form1 form(services, downloads());
    openwin* splash = form.splash();
    QSignalSpy ended(splash, &openwin::endRequested);
    // The main window stays hidden until the splash's button is clicked.
    splash->showAtStart();
    EXPECT_FALSE(form.isVisible());
    QTest::mouseClick(splash->Command1, Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMaximized());
    // The category list is filled when the splash opens the window.
    EXPECT_EQ(form.List1->count(), 32); // loaded
    EXPECT_EQ(ended.count(), 0);

    Form1 second(services, downloads());
    QPointer<openwin> startSplash = second.splash();
    QSignalSpy secondEnded(startSplash.data(), &openwin::endRequested);
    startSplash->showAtStart();
    // Any key asks to end; the second form is never shown.
    QTest::keyClick(startSplash.data(), Qt::Key_A);
    EXPECT_EQ(secondEnded.count(), 1);
    EXPECT_FALSE(second.isVisible());
}

TEST_F(Form1MenuTest, HelpItemsShowTheirTexts)
{
    Form1 form(services, downloads());
    form.show();
    form.actHistory->trigger();
    // Both help items show their texts in this one Form3 child, so About replaces the history text
    // in the same window.
    Form3* window = form.findChild<Form3*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    const QString history = window->Label1->text();
    form.actAbout->trigger();
    EXPECT_NE(window->Label1->text(), history);
    EXPECT_TRUE(window->Label1->text().startsWith("Quorvel V2.0"));
}
