#include "Dialog.h"
#include "DownloadFixture.h"
#include "Form1.h"
#include "LocalHttpServer.h"
#include "QtHttpClient.h"
#include "ScopedHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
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
    Form1 form(services);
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
    Form1 form(services);
    form.show();
    form.Text3->setText(target());
    form.Check1->setChecked(true); // answered Yes, should it ask
    form.List1->item(1)->setSelected(true);
    form.Command1_Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(target() + "amateur.txt"); }));
    EXPECT_FALSE(QFile::exists(target() + "amateur.tle"));
}

TEST_F(Form1DownloadTest, AnEmptyTargetBoxBecomesTheHomeFolder)
{
    ASSERT_TRUE(QDir(temp.path()).mkpath("home"));
    const ScopedHome home(temp.filePath("home"));
    Form1 form(services);
    form.show();
    form.Text3->clear();
    form.Command1_Click();
    EXPECT_EQ(form.Text3->text(), temp.filePath("home") + '/');
}

TEST_F(Form1DownloadTest, TheWindowTakesInputDuringARunAndQueuesNoSecondRun)
{
    Form1 form(services);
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
    Form1 form(services);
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
