#include "Dialog.h"
#include "StatusWindow.h"
#include "Twips.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(Dialog, IsLaidOutAsTheStatusWindow)
{
    Dialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Current Status...");
    EXPECT_EQ(dialog.size(), QSize(Twips::toPixels(5160, &dialog), Twips::toPixels(4545, &dialog)));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog.Text3->objectName(), "Text3");
    EXPECT_EQ(dialog.Text3->geometry(),
              QRect(Twips::toPixels(120, &dialog), 0, Twips::toPixels(4935, &dialog),
                    Twips::toPixels(3975, &dialog)));
    EXPECT_EQ(dialog.Text3->palette().color(QPalette::Text), QColor(0, 255, 255));
    EXPECT_EQ(dialog.Text3->palette().color(QPalette::Base), QColor(0, 0, 64));
    EXPECT_TRUE(dialog.Text3->toPlainText().isEmpty());
    EXPECT_EQ(dialog.OKButton->objectName(), "OKButton");
    EXPECT_EQ(dialog.OKButton->text(), "OK");
    EXPECT_EQ(dialog.OKButton->geometry(),
              QRect(Twips::toPixels(2040, &dialog), Twips::toPixels(4080, &dialog),
                    Twips::toPixels(1215, &dialog), Twips::toPixels(375, &dialog)));
    EXPECT_FALSE(dialog.OKButton->isEnabled());
}

struct OkCase
{
    const char* name;
    QStringList texts; // set one after the other
    bool enabled;
};

class OkEnabling : public ::testing::TestWithParam<OkCase>
{
};

TEST_P(OkEnabling, WhenTheTextEndsInCompleted)
{
    Dialog dialog;
    for (const QString& text : GetParam().texts)
        dialog.Text3->setPlainText(text);
    EXPECT_EQ(dialog.OKButton->isEnabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OkEnabling,
    ::testing::Values(
        OkCase{"Empty", {""}, false},
        OkCase{"Downloading", {"Downloading \r\nhttp://h/a.txt"}, false},
        OkCase{"FileLineEndsInLineBreaks",
               {"\r\nFile download to /t/a.tle complete. File size: 9\r\n\r\n"},
               false},
        OkCase{"FinalLine", {"Downloading \r\nx\r\nAll selected downloads completed"}, true},
        OkCase{"FailureFinalLine", {"1 of 2 selected downloads failed; the rest completed"}, true},
        OkCase{"CaseMatters", {"All selected downloads Completed"}, false},
        OkCase{"TrailingSpace", {"completed "}, false},
        OkCase{"NeverDisabledAgain", {"completed", "", "Downloading "}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The report is the run's: typing into it, even "completed", changes nothing.
TEST(Dialog, TypedKeysLeaveTheReportAsItIs)
{
    Dialog dialog;
    dialog.show();
    dialog.Text3->setPlainText("Downloading ");
    QTest::keyClicks(dialog.Text3, "not yet completed");
    EXPECT_EQ(dialog.Text3->toPlainText(), "Downloading ");
    EXPECT_FALSE(dialog.OKButton->isEnabled());
}

TEST(StatusWindow, OkUnloadsAndTheNextRunGetsAFreshWindow)
{
    StatusWindow status;
    EXPECT_EQ(status.dialog(), nullptr);
    status.show(DownloadStatus::Focus::Take);
    Dialog* first = status.dialog();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    status.setText(QString());
    status.append("Downloading \r\nhttp://h/a.txt");
    EXPECT_FALSE(first->OKButton->isEnabled());
    status.append("\r\n\r\nAll selected downloads completed");
    status.showEnd();
    EXPECT_EQ(first->Text3->toPlainText(),
              "Downloading \nhttp://h/a.txt\n\nAll selected downloads completed");
    EXPECT_EQ(first->Text3->textCursor().position(), first->Text3->toPlainText().size());
    ASSERT_TRUE(first->OKButton->isEnabled());

    // A run started while the window is open keeps it, OK still enabled.
    status.show(DownloadStatus::Focus::Take);
    status.setText(QString());
    EXPECT_EQ(status.dialog(), first);
    EXPECT_TRUE(first->OKButton->isEnabled());

    QPointer<Dialog> unloaded = first;
    QTest::mouseClick(first->OKButton, Qt::LeftButton);
    EXPECT_EQ(status.dialog(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(unloaded.isNull());

    status.show(DownloadStatus::Focus::Take);
    ASSERT_NE(status.dialog(), nullptr);
    EXPECT_TRUE(status.dialog()->Text3->toPlainText().isEmpty());
    EXPECT_FALSE(status.dialog()->OKButton->isEnabled());
}

TEST(StatusWindow, ARunThatClosesItUnloadsItAndAppendsGoNowhere)
{
    StatusWindow status;
    status.show(DownloadStatus::Focus::Take);
    QPointer<Dialog> shown = status.dialog();
    status.close();
    EXPECT_EQ(status.dialog(), nullptr);
    status.append("lost");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}
