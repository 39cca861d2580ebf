#include "CategoryCatalogue.h"
#include "Dialog.h"
#include "DownloadFixture.h"
#include "Form1.h"
#include "LocalHttpServer.h"
#include "QtHttpClient.h"
#include "SatelliteList.h"
#include "ScopedHome.h"
#include "SearchCategoryFiles.h"
#include "TextLines.h"
#include "mervane/Form1.h"
#include "picker/Form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

class Form1DownloadTest : public DownloadFixture
{
protected:
    static Dialog* statusDialog()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "Dialog" && window->isVisible())
                return static_cast<Dialog*>(window);
        }
        return nullptr;
    }

    // Starts a download of amateur.txt, whose fetch stalls, and waits until it is asked for.
    void startStalledRun(Form1& form)
    {
        server.setFault("/NORAD/elements/amateur.txt", LocalHttpServer::Fault::Stall);
        form.show();
        form.Text3->setText(target());
        form.List1->item(1)->setSelected(true);
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }));
    }
};

TEST_F(Form1DownloadTest, DownloadSavesTheSelectionAndReportsInTheStatusWindow)
{
    Form1 form(services, downloads());
    form.show();
    form.Text3->setText(target());
    form.List1->item(1)->setSelected(true);
    form.List1->item(30)->setSelected(true);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([] { return statusDialog() && statusDialog()->OKButton->isEnabled(); }));

    EXPECT_TRUE(QFile::exists(target() + "amateur.tle"));
    EXPECT_TRUE(QFile::exists(target() + "weather.tle"));
    Dialog* dialog = statusDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Text3->toPlainText().startsWith("Downloading \n" + server.address() +
                                                        "/NORAD/elements/amateur.txt\n"));
    EXPECT_TRUE(dialog->Text3->toPlainText().endsWith("\n\nAll selected downloads completed"));
    EXPECT_TRUE(dialog->OKButton->isEnabled());

    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    EXPECT_EQ(statusDialog(), nullptr);
}

TEST_F(Form1DownloadTest, TheTxtBoxChoosesTheExtension)
{
    Form1 form(services, downloads());
    form.show();
    form.Text3->setText(target());
    form.Check1->setChecked(true); // answered Yes, should it ask
    form.List1->item(1)->setSelected(true);
    form.Command1_Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(target() + "amateur.txt"); }));
    EXPECT_FALSE(QFile::exists(target() + "amateur.tle"));
}

// The choices are taken whole when the download starts: boxes changed during it are for the
// next one.
TEST_F(Form1DownloadTest, ADownloadKeepsTheChoicesItStartedWith)
{
    Form1 form(services, downloads());
    form.show();
    form.Text3->setText(target());
    form.Check1->setChecked(true); // answered Yes
    form.List1->item(1)->setSelected(true);
    form.List1->item(30)->setSelected(true);
    QSignalSpy ended(&downloads().session(), &DownloadSession::ended);
    form.Command1_Click(); // under way until the event loop runs
    form.Check2->setChecked(true);
    form.List1->item(30)->setSelected(false);
    form.Text3->setText(temp.path());
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_TRUE(QFile::exists(target() + "amateur.txt"));
    EXPECT_TRUE(QFile::exists(target() + "weather.txt"));
    EXPECT_FALSE(QFile::exists(target() + "weather.tle"));
}

TEST_F(Form1DownloadTest, AnEmptyTargetBoxBecomesTheHomeFolder)
{
    ASSERT_TRUE(QDir(temp.path()).mkpath("home"));
    const ScopedHome home(temp.filePath("home"));
    Form1 form(services, downloads());
    form.show();
    form.Text3->clear();
    form.Command1_Click();
    EXPECT_EQ(form.Text3->text(), temp.filePath("home") + '/');
}

// While a file comes, the status window shows how far it has come beside the report, which
// stays as it was; a scheduled run shows it in the tray icon's tip too.
TEST_F(Form1DownloadTest, TheProgressOfTheFileShowsBesideTheReportAndInTheTrayTip)
{
    Form1 form(services, downloads());
    ASSERT_NO_FATAL_FAILURE(startStalledRun(form));
    Dialog* status = statusDialog();
    ASSERT_NE(status, nullptr);
    // The stalled fetch sends half the file, of the length it announced.
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->ProgressBar1->isVisible(); }));
    EXPECT_EQ(status->ProgressBar1->value(), 50);
    EXPECT_EQ(status->ProgressBar1->maximum(), 100);
    EXPECT_TRUE(status->Label1->isVisible());
    EXPECT_TRUE(status->Label1->text().contains(" of ")) << qPrintable(status->Label1->text());
    EXPECT_EQ(status->ProgressBar1->accessibleDescription(), status->Label1->text());
    EXPECT_EQ(status->Text3->toPlainText(),
              "Downloading \n" + server.address() + "/NORAD/elements/amateur.txt");
    // Once the fetch has ended, the bar goes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->OKButton->isEnabled(); }, 5000));
    EXPECT_FALSE(status->ProgressBar1->isVisible());
    EXPECT_FALSE(status->Label1->isVisible());
    status->close();

    auto* icon = form.findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);
    const QString tip = icon->toolTip();
    DownloadChoices choices;
    choices.selected = QList<bool>(CategoryCatalogue::RowCount, false);
    choices.selected[1] = true;
    choices.folder = target();
    choices.extension = FileExtension::Tle;
    // The stalled run counted as the site's download: the site is asked afresh only when the
    // ledger forgets it.
    forgetSiteAnswers();
    ASSERT_TRUE(downloads().session().start(choices, DownloadStarter::Schedule));
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon->toolTip() != tip; }));
    EXPECT_TRUE(icon->toolTip().startsWith(tip + "\nDownloading amateur.tle: 50%, "))
        << qPrintable(icon->toolTip());
    // The run over, the tip is the program's own again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !downloads().session().isRunning(); }, 5000));
    EXPECT_EQ(icon->toolTip(), tip);
}

TEST_F(Form1DownloadTest, TheWindowTakesInputDuringARunAndQueuesNoSecondRun)
{
    Form1 form(services, downloads());
    ASSERT_NO_FATAL_FAILURE(startStalledRun(form));

    // While the fetch waits: two more clicks, and a change of the category selection.
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    form.Command1_Click(); // as a scheduler tick would
    QTest::mouseClick(form.List1->viewport(), Qt::LeftButton, {},
                      form.List1->visualItemRect(form.List1->item(30)).center());
    EXPECT_TRUE(form.List1->item(30)->isSelected());
    EXPECT_FALSE(form.List1->item(1)->isSelected());

    // The stalled fetch fails after its time-out; no other run follows.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return statusDialog() && statusDialog()->OKButton->isEnabled(); }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(server.requests(), QStringList({"/NORAD/elements/amateur.txt"}));

    // Once it is over, the next run goes ahead, with the new selection.
    form.Command1_Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }));
    EXPECT_EQ(server.requests().last(), "/NORAD/elements/weather.txt");
}

TEST_F(Form1DownloadTest, ExitDuringARunEndsItAtOnceAndKeepsTheFileInFlight)
{
    {
        QFile old(target() + "amateur.tle");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Form1 form(services, downloads());
    bool ended = false;
    QObject::connect(&form, &Form1::programEnded, [&] { ended = true; });
    ASSERT_NO_FATAL_FAILURE(startStalledRun(form));

    QTest::mouseClick(form.Command3, Qt::LeftButton);
    EXPECT_TRUE(ended);
    EXPECT_EQ(statusDialog(), nullptr);
    QTest::qWait(1500); // past the time-out the abandoned fetch had
    EXPECT_EQ(QDir(target()).entryList(QDir::Files), QStringList({"amateur.tle"}));
    QFile kept(target() + "amateur.tle");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
}

// The lists quorvel shows and searches follow each download: the categories downloaded get the
// lists that picker then mervane make of the files written, under the titles they had.
class ListsFollowTest : public Form1DownloadTest
{
protected:
    static constexpr int Alldat = 0;
    static constexpr int Amateur = 1;
    static constexpr int Weather = 30;

    QString listPath(const QString& folder, int row) const
    {
        return folder + '/' + CategoryCatalogue::ListFolder + CategoryCatalogue::textFileName(row);
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // Lists from before the download, one satellite in each that the files no longer hold.
    void installOldLists(const QString& folder) const
    {
        for (const int row : {Alldat, Amateur, Weather}) {
            write(listPath(folder, row), "\r\r\n" +
                                             CategoryCatalogue::textFileName(row).toLatin1() +
                                             " - old title\r\n99999 GONE\r\n");
        }
    }
    // Downloads alldat, amateur and weather with those three selected, as a user would.
    void download(Form1& form)
    {
        form.show();
        form.Text3->setText(target());
        for (const int row : {Alldat, Amateur, Weather})
            form.List1->item(row)->setSelected(true);
        QSignalSpy ended(&downloads().session(), &DownloadSession::ended);
        form.Command1_Click();
        ASSERT_TRUE(ended.wait(10000));
        // What the person is told after the run.
        QCoreApplication::processEvents();
    }
    QString dataFolder() const { return services.dataFolder.path(); }
};

TEST_F(ListsFollowTest, TheListsAreWhatPickerThenMervaneMakeOfTheFilesWritten)
{
    installOldLists(dataFolder());
    Form1 form(services, downloads());
    ASSERT_NO_FATAL_FAILURE(download(form));

    // The same files and the same old lists put through picker and mervane by hand.
    const QString tools = temp.filePath("tools");
    installOldLists(tools);
    for (const int row : {Alldat, Amateur, Weather})
        QFile::copy(target() + CategoryCatalogue::elementFileName(row),
                    tools + '/' + CategoryCatalogue::elementFileName(row));
    ScriptedPrompts toolPrompts;
    picker::Form1 picker(picker::ElementFolders({tools}), ProgramFolder(tools), toolPrompts);
    picker.Command1->click();
    const QByteArray alldatPicks = bytesOf(tools + '/' + CategoryCatalogue::pickFileName(Alldat));
    mervane::Form1 mervane(ProgramFolder(tools), toolPrompts);
    mervane.Command1->click();
    mervane.Command2->click();

    for (const int row : {Amateur, Weather}) {
        EXPECT_EQ(bytesOf(listPath(dataFolder(), row)), bytesOf(listPath(tools, row)))
            << CategoryCatalogue::textFileName(row).toStdString();
    }
    // mervane leaves the combined file out; its list has the same form all the same.
    EXPECT_EQ(bytesOf(listPath(dataFolder(), Alldat)),
              "\r\r\nalldat.txt - old title\r\n" + alldatPicks);
    EXPECT_EQ(TextLines::splitBytes(alldatPicks).size(), 979);

    // The open list, and so the page, and the search show the satellites just written.
    QStringList listed;
    for (int row = 0; row < form.List2->count(); ++row)
        listed << form.List2->item(row)->text();
    QList<bool> selected(CategoryCatalogue::RowCount, false);
    for (const int row : {Alldat, Amateur, Weather})
        selected[row] = true;
    const SatelliteList lists =
        SatelliteList::ofCategories(selected, dataFolder() + '/' + CategoryCatalogue::ListFolder);
    EXPECT_EQ(listed, lists.entries);
    EXPECT_FALSE(listed.contains("99999 GONE"));
    EXPECT_EQ(form.Label3->text(), SatelliteList::countCaption(lists.satellites));
    EXPECT_TRUE(
        SearchCategoryFiles("GONE", dataFolder() + '/' + CategoryCatalogue::ListFolder).isEmpty());
}

TEST_F(ListsFollowTest, UsersWhoKeepTheirListsByHandTurnItOff)
{
    services.config.followDownloads = false;
    installOldLists(dataFolder());
    Form1 form(services, downloads());
    ASSERT_NO_FATAL_FAILURE(download(form));
    for (const int row : {Alldat, Amateur, Weather})
        EXPECT_TRUE(
            bytesOf(listPath(dataFolder(), row)).endsWith(" - old title\r\n99999 GONE\r\n"));
    EXPECT_TRUE(QFile::exists(target() + "amateur.tle"));
}

TEST_F(ListsFollowTest, AListThatCannotBeMadeIsReportedAndTheOnesBeforeItFollow)
{
    installOldLists(dataFolder());
    ASSERT_TRUE(QFile::remove(listPath(dataFolder(), Weather)));
    ASSERT_TRUE(QDir().mkpath(listPath(dataFolder(), Weather)));
    Form1 form(services, downloads());
    ASSERT_NO_FATAL_FAILURE(download(form));
    QStringList told;
    for (const ScriptedPrompts::Shown& shown : std::as_const(prompts.shown))
        told << shown.text;
    EXPECT_TRUE(told.last().startsWith(
        "The satellite lists did not all follow the files downloaded. Could not read " +
        listPath(dataFolder(), Weather) + ": "))
        << told.join("\n---\n").toStdString();
    EXPECT_FALSE(bytesOf(listPath(dataFolder(), Amateur)).contains("99999 GONE"));
}
