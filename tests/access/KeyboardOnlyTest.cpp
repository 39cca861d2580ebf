// The main tasks with the keyboard alone: every step is a key pressed at the control that has
// the focus, as a user without a mouse presses it.
#include "Dialog.h"
#include "DownloadFixture.h"
#include "DriveList.h"
#include "FolderList.h"
#include "Form1.h"
#include "Form5.h"
#include "LabelButton.h"
#include "QStringPrinting.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class KeyboardOnlyTest : public DownloadFixture
{
protected:
    // The window shown and active, as it is once the user has opened it.
    static void bringUp(QWidget* window)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(becomesActive(window));
    }

    // Whether `window` becomes the active window itself, not just one sharing activation.
    static bool becomesActive(const QWidget* window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no control has the focus";
        QTest::keyClick(focused, key, modifiers);
    }

    static void type(const QString& text)
    {
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // Tab until `control` has the focus; fails when the Tab key never reaches it.
    static void tabTo(const QWidget* control)
    {
        for (int presses = 0; presses < 40 && QApplication::focusWidget() != control; ++presses)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control)
            << "Tab never reached " << qPrintable(control->objectName());
    }
};

TEST_F(KeyboardOnlyTest, ChoosingATargetFolderAndMakingAndRemovingAFolder)
{
    const QString home = QDir::cleanPath(temp.filePath("home"));
    ASSERT_TRUE(QDir().mkpath(home + "/zeta-folder"));
    Form1 form(services, downloads());
    ASSERT_NO_FATAL_FAILURE(bringUp(&form));
    form.Text3->setText(home);

    // "Click to Select" is a Tab stop that Space presses.
    ASSERT_NO_FATAL_FAILURE(tabTo(form.Label6));
    press(Qt::Key_Space);
    auto* chooser = form.findChild<Form5*>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(becomesActive(chooser));
    EXPECT_EQ(QApplication::focusWidget(), chooser->Drive1);

    // The folder list: typing a name goes to it, Enter opens it.
    ASSERT_NO_FATAL_FAILURE(tabTo(chooser->Dir1));
    QTest::keyClicks(chooser->Dir1, "zeta");
    press(Qt::Key_Return);
    EXPECT_EQ(chooser->Dir1->path(), home + "/zeta-folder");

    // Create Folder: the name in its box, then back to the action and Enter.
    ASSERT_NO_FATAL_FAILURE(tabTo(chooser->Text1));
    type("made");
    press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), chooser->Label2);
    press(Qt::Key_Return);
    EXPECT_TRUE(QDir(home + "/zeta-folder/made").exists());

    // Delete Folder by its access key.
    ASSERT_NO_FATAL_FAILURE(tabTo(chooser->Text2));
    type("made");
    // An access key presses its button as a click would, a moment later.
    press(Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QDir(home + "/zeta-folder/made").exists(); }));

    // Set Selection by its access key: the target is chosen and the window goes.
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chooser->isVisible(); }));
    EXPECT_EQ(form.Text3->text(), home + "/zeta-folder");

    // Back in the main window (the window manager activates it), "Click to Select" by its
    // access key opens the window again, and Escape closes it as its close box does.
    ASSERT_NO_FATAL_FAILURE(bringUp(&form));
    press(Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(becomesActive(chooser));
    const QPointer<Form5> shown(chooser);
    press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }));
}

TEST_F(KeyboardOnlyTest, ADownloadStartedWithoutTheMouse)
{
    Form1 form(services, downloads());
    ASSERT_NO_FATAL_FAILURE(bringUp(&form));

    // The target box by its caption's access key.
    press(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.Text3);
    type(target());

    // Two categories: the first by the arrows, the second with Shift.
    ASSERT_NO_FATAL_FAILURE(tabTo(form.List1));
    press(Qt::Key_Home);
    press(Qt::Key_Down);
    press(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(form.List1->selectedItems().size(), 2);

    press(Qt::Key_D, Qt::AltModifier);
    const auto status = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible())
                return dialog;
        }
        return static_cast<Dialog*>(nullptr);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return status() && status()->OKButton->isEnabled(); }));
    EXPECT_TRUE(QFile::exists(target() + "amateur.tle"));
    EXPECT_TRUE(QFile::exists(target() + "education.tle"));
    // The outcome is what a screen reader hears of the box that has the focus.
    EXPECT_EQ(status()->Text3->accessibleDescription(), "All selected downloads completed");

    // Escape closes the status window.
    ASSERT_TRUE(becomesActive(status()));
    press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() == nullptr; }));
}
