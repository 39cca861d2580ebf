/*
 * Tests the download status dialog, the window object that creates and drops it, and the progress
 * text shown beside it. The dialog tests check the fixed layout in twips, the colours of the
 * report, and when OK becomes enabled, which depends only on how the report text ends. The
 * StatusWindow tests follow one dialog through show, text, OK and deferred deletion, and check
 * that the next show builds a new one. The last tests check the progress bar and label beside OK,
 * and DownloadProgress's percent, byte text and tip line in three languages.
 */
#include "Dialog.h"
#include "DownloadProgress.h"
#include "ScopedLanguage.h"
#include "StatusWindow.h"
#include "Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(Dialog, IsLaidOutAsTheStatusWindow)
{
    Dialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Current Status...");
    // Sizes are written in twips and converted against the dialog itself, so the expected pixels
    // follow the screen's resolution rather than a fixed count.
    EXPECT_EQ(dialog.size(), QSize(Twips::toPixels(5160, &dialog), Twips::toPixels(4545, &dialog)));
    // Equal minimum and maximum sizes mean the window cannot be resized by dragging.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog.Text3->objectName(), "Text3");
    EXPECT_EQ(dialog.Text3->geometry(),
              QRect(Twips::toPixels(120, &dialog), 0, Twips::toPixels(4935, &dialog),
                    Twips::toPixels(3975, &dialog)));
    // The colours are read from the palette's Text and Base roles, so they must be set through the
    // palette for these checks to see them.
    EXPECT_EQ(dialog.Text3->palette().color(QPalette::Text), QColor(0, 255, 255));
    EXPECT_EQ(dialog.Text3->palette().color(QPalette::Base), QColor(0, 0, 64));
    EXPECT_TRUE(dialog.Text3->toPlainText().isEmpty());
    EXPECT_EQ(dialog.OKButton->objectName(), "OKButton");
    EXPECT_EQ(dialog.OKButton->text(), "OK");
    EXPECT_EQ(dialog.OKButton->geometry(),
              QRect(Twips::toPixels(2040, &dialog), Twips::toPixels(4080, &dialog),
                    Twips::toPixels(1215, &dialog), Twips::toPixels(375, &dialog)));
    // OK starts disabled on an empty report; the parametrised cases below pin down exactly which
    // text enables it.
    EXPECT_FALSE(dialog.OKButton->isEnabled());
}

// One case for the OK rule: each text replaces the report in turn, and only the OK state after the
// last one is checked.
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

// The match is on the exact ending "completed": a final line break defeats it even after
// "complete", "Completed" and a trailing space do not match, and a failure summary that ends in
// "completed" does. NeverDisabledAgain shows that once OK is on, later texts that do not end in
// "completed" leave it on.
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
    // keyClicks sends real key events to the shown editor, so this checks that the keyboard cannot
    // change the report, not only that setPlainText is the one way in.
    QTest::keyClicks(dialog.Text3, "not yet completed");
    EXPECT_EQ(dialog.Text3->toPlainText(), "Downloading ");
    // Had the keys been taken, the text would end in "completed" and OK would turn on; it stays
    // off because the report never changed.
    EXPECT_FALSE(dialog.OKButton->isEnabled());
}

TEST(StatusWindow, OkUnloadsAndTheNextRunGetsAFreshWindow)
{
    StatusWindow status;
    // No dialog exists until the first show; the window object only holds a pointer to one.
    EXPECT_EQ(status.dialog(), nullptr);
    status.show(DownloadStatus::Focus::Take);
    Dialog* first = status.dialog();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // A null string empties the report, as a run does before its first line.
    status.setText(QString());
    status.append("Downloading \r\nhttp://h/a.txt");
    EXPECT_FALSE(first->OKButton->isEnabled());
    status.append("\r\n\r\nAll selected downloads completed");
    status.showEnd();
    // QPlainTextEdit turns each "\r\n" pair into one line break, so the plain text holds "\n"
    // only, e.g. "\r\n\r\n" becomes "\n\n".
    EXPECT_EQ(first->Text3->toPlainText(),
              "Downloading \nhttp://h/a.txt\n\nAll selected downloads completed");
    // showEnd moves the cursor to the last character, so the report is scrolled to its newest
    // line.
    EXPECT_EQ(first->Text3->textCursor().position(), first->Text3->toPlainText().size());
    ASSERT_TRUE(first->OKButton->isEnabled());

    // A run started while the window is open keeps it, OK still enabled.
    status.show(DownloadStatus::Focus::Take);
    // Emptying the report of a window already open does not disable OK again, in line with the
    // NeverDisabledAgain case.
    status.setText(QString());
    EXPECT_EQ(status.dialog(), first);
    EXPECT_TRUE(first->OKButton->isEnabled());

    // QPointer becomes null when the dialog is deleted, which is how the deferred deletion is
    // observed below.
    QPointer<Dialog> unloaded = first;
    QTest::mouseClick(first->OKButton, Qt::LeftButton);
    // The window object forgets the dialog as soon as OK is clicked, before the dialog object
    // itself is gone.
    EXPECT_EQ(status.dialog(), nullptr);
    // Deletion is deferred; sending the posted DeferredDelete events carries it out now so the
    // QPointer can be checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(unloaded.isNull());

    // The next show builds a new dialog, so nothing of the earlier report and no enabled OK carry
    // over.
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
    // Closing drops the dialog from the window object at once, so the append that follows has no
    // dialog to write to and its text is lost.
    EXPECT_EQ(status.dialog(), nullptr);
    status.append("lost");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

// How far a file has come shows beside OK, as a progress bar a screen reader announces as one,
// with the bytes in words; the report stays as it is.
TEST(Dialog, ShowsTheProgressOfTheFileBeingFetched)
{
    Dialog dialog;
    dialog.show();
    // Both widgets start hidden even though the dialog itself is shown.
    EXPECT_FALSE(dialog.ProgressBar1->isVisible());
    EXPECT_FALSE(dialog.Label1->isVisible());
    dialog.Text3->setPlainText("Downloading \r\nhttp://h/a.txt");
    const QString report = dialog.Text3->toPlainText();

    // The percent sets the bar's value and the text goes to the label unchanged.
    dialog.showProgress(35, "1.2 MB of 3.4 MB");
    EXPECT_TRUE(dialog.ProgressBar1->isVisible());
    EXPECT_EQ(dialog.ProgressBar1->value(), 35);
    EXPECT_EQ(dialog.Label1->text(), "1.2 MB of 3.4 MB");
    EXPECT_TRUE(dialog.Label1->isVisible());
    // The accessibility checks read the bar as a screen reader would: its role, a fixed name, the
    // label's text as its description and the percent as its current value.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(dialog.ProgressBar1);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::ProgressBar);
    EXPECT_EQ(access->text(QAccessible::Name), "Download progress");
    EXPECT_EQ(access->text(QAccessible::Description), "1.2 MB of 3.4 MB");
    ASSERT_NE(access->valueInterface(), nullptr);
    EXPECT_EQ(access->valueInterface()->currentValue().toInt(), 35);
    // Neither covers the report or OK.
    for (QWidget* shown :
         {static_cast<QWidget*>(dialog.ProgressBar1), static_cast<QWidget*>(dialog.Label1)}) {
        EXPECT_FALSE(shown->geometry().intersects(dialog.Text3->geometry()));
        EXPECT_FALSE(shown->geometry().intersects(dialog.OKButton->geometry()));
        // Each widget must lie wholly inside the dialog's own rectangle as well as clear of the
        // report and OK.
        EXPECT_TRUE(dialog.rect().contains(shown->geometry()));
    }

    // A length not announced: the bar is busy, the bytes still count.
    dialog.showProgress(-1, "512 bytes received");
    // A maximum of 0 puts QProgressBar into its busy mode, which is how a negative percent is
    // shown.
    EXPECT_EQ(dialog.ProgressBar1->maximum(), 0);
    EXPECT_EQ(dialog.Label1->text(), "512 bytes received");

    // Ending the progress hides both widgets and leaves the report text and the OK state as they
    // were.
    dialog.endProgress();
    EXPECT_FALSE(dialog.ProgressBar1->isVisible());
    EXPECT_FALSE(dialog.Label1->isVisible());
    EXPECT_EQ(dialog.Text3->toPlainText(), report);
    EXPECT_FALSE(dialog.OKButton->isEnabled());
}

TEST(DownloadProgressTest, SaysHowFarAFileHasCome)
{
    const struct
    {
        const char* locale;
        // Each DownloadProgress is built from a file name, the bytes received and the total, where
        // -1 means the length was not announced.
        DownloadProgress progress;
        int percent;
        const char* bytes;
        const char* tip;
    } cases[] = {
        {"C",
         {"amateur.txt", 0, 19152},
         0,
         "0 bytes of 18.7\u00A0kB",
         "Downloading amateur.txt: 0%, 0 bytes of 18.7\u00A0kB"},
        {"C",
         {"amateur.txt", 9576, 19152},
         50,
         "9.4\u00A0kB of 18.7\u00A0kB",
         "Downloading amateur.txt: 50%, 9.4\u00A0kB of 18.7\u00A0kB"},
        {"C",
         {"alldat.txt", 3 * 1024 * 1024, 3 * 1024 * 1024},
         100,
         "3\u00A0MB of 3\u00A0MB",
         "Downloading alldat.txt: 100%, 3\u00A0MB of 3\u00A0MB"},
        {"C",
         {"weather.txt", 512, -1},
         -1,
         "512 bytes received",
         "Downloading weather.txt: 512 bytes received"},
        {"fr_FR",
         {"musson.tle", 12, 336},
         3,
         "12\u00A0octets sur 336\u00A0octets",
         "Téléchargement de musson.tle\u00A0: 3\u202F%, 12\u00A0octets sur 336\u00A0octets"},
        {"fr_FR",
         {"amateur.txt", 9576, 19152},
         50,
         "9,4\u00A0ko sur 18,7\u00A0ko",
         "Téléchargement de amateur.txt\u00A0: 50\u202F%, 9,4\u00A0ko sur 18,7\u00A0ko"},
        {"fr_FR",
         {"weather.txt", 1, -1},
         -1,
         "1\u00A0octet reçu",
         "Téléchargement de weather.txt\u00A0: 1\u00A0octet reçu"},
        {"de_DE",
         {"musson.tle", 12, 336},
         3,
         "12\u00A0Byte von 336\u00A0Byte",
         "musson.tle wird heruntergeladen: 3\u00A0%, 12\u00A0Byte von 336\u00A0Byte"},
        {"de_DE",
         {"weather.txt", 1536, -1},
         -1,
         "1,5\u00A0kB empfangen",
         "weather.txt wird heruntergeladen: 1,5\u00A0kB empfangen"},
    };
    // Each case runs under its own language; ScopedLanguage sets it for the loop body and the next
    // case sets its own.
    for (const auto& c : cases) {
        const ScopedLanguage language(QString::fromLatin1(c.locale));
        // The percent is truncated, not rounded: 12 of 336 bytes is 3.57 % and the case expects 3.
        // Sizes count 1024 bytes to the kB, so 19152 bytes is 18.7 kB and 9576 is 9.4 kB. A
        // failing case prints its tip line to name itself.
        EXPECT_EQ(c.progress.percent(), c.percent) << c.tip;
        EXPECT_EQ(c.progress.bytesText(), QString::fromUtf8(c.bytes));
        // In French the tip puts a no-break space before the colon and a narrow no-break space
        // before the percent sign, and 1 byte takes the singular "octet".
        EXPECT_EQ(c.progress.tipLine(), QString::fromUtf8(c.tip));
    }
}
