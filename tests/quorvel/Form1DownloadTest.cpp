#include "Dialog.h"
#include "Form1.h"
#include "LocalHttpServer.h"
#include "QtHttpClient.h"
#include "QuorvelFixture.h"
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

class Form1DownloadTest : public QuorvelFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        ASSERT_TRUE(QDir(temp.path()).mkpath("target"));
        services.http = &http;
        services.config.categoryAddress = server.address() + "/NORAD/elements/{file}";
        services.config.combinedAddress = server.address() + "/files/SPACE/ALLDAT.TLE";
    }

    static Dialog* statusDialog()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "Dialog" && window->isVisible())
                return static_cast<Dialog*>(window);
        }
        return nullptr;
    }

    QString target() const { return temp.filePath("target") + '/'; }

    LocalHttpServer server{QStringLiteral(QUORVEL_TEST_DATA "/tle")};
    QtHttpClient http;
};

TEST_F(Form1DownloadTest, DownloadSavesTheSelectionAndReportsInTheStatusWindow)
{
    Form1 form(services);
    form.show();
    form.Text3->setText(target());
    form.List1->item(1)->setSelected(true);
    form.List1->item(30)->setSelected(true);
    QTest::mouseClick(form.Command1, Qt::LeftButton);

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
    EXPECT_TRUE(QFile::exists(target() + "amateur.txt"));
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

TEST_F(Form1DownloadTest, ASecondRunCannotStartWhileOneRuns)
{
    Form1 form(services);
    form.show();
    form.Text3->setText(target());
    form.List1->item(1)->setSelected(true);
    bool calledDuringTheRun = false;
    // Fires inside the first fetch's wait, as a scheduler tick could.
    QTimer::singleShot(0, &form, [&] {
        calledDuringTheRun = true;
        form.Command1_Click();
    });
    form.Command1_Click();

    EXPECT_TRUE(calledDuringTheRun);
    EXPECT_EQ(server.requests(), QStringList({"/NORAD/elements/amateur.txt"}));
    // Once it is over, the next run goes ahead.
    form.Command1_Click();
    EXPECT_EQ(server.requests().size(), 2);
}
