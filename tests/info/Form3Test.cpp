/*
 * Checks the info window Form3 against Form3Layout: how it looks as designed, the text each of its
 * three commands shows, and where the window and its controls stand. Each command's Form3 method
 * is paired with the Form3Layout method expected to place it. The expected twips rectangles are
 * turned into pixels for the form's screen and compared with the real geometry. Later commands
 * must lay themselves out on top of the layout left by earlier ones, so some cases replay a
 * sequence of commands on one form.
 */
#include "Form3.h"
#include "InfoTexts.h"
#include "QStringPrinting.h"
#include "RectPrinting.h"
#include "Twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The texts as the label shows them, one line of the text to a line of the label.
QString asShown(QString text)
{
    // "\r\n" must be replaced before a lone '\r'; the other order would turn each "\r\n" into two
    // line breaks. For example, "a\r\nb\rc" becomes "a\nb\nc".
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

QRect pixels(const QRect& twips, const QWidget* window)
{
    const auto px = [window](int value) { return Twips::toPixels(value, window); };
    // Each field is converted on its own, so the pixel width comes from the twips width and not
    // from the difference of two converted edges.
    return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())};
}

// Pairs a command with the layout step it should apply and the text it should show; the member
// pointers are called through ->* and .*.
struct Command
{
    const char* name;
    void (Form3::*show)();
    Form3Layout (Form3Layout::*layout)(const QSize&) const;
    QString text;
};

const Command Commands[] = {
    {"About", &Form3::showAbout, &Form3Layout::about, InfoTexts::about()},
    {"History", &Form3::showHistory, &Form3Layout::history, InfoTexts::history()},
    {"Readme", &Form3::showReadme, &Form3Layout::readme, InfoTexts::readme()},
};

class Form3Test : public ::testing::Test
{
protected:
    // QPointer turns null once the form is deleted elsewhere, as after its close box, so this
    // delete then acts on nullptr and does nothing.
    ~Form3Test() override { delete form; }

    // The whole screen in twips.
    QSize screenTwips() const
    {
        const QSize whole = form->screen()->geometry().size();
        // Converting with the form lets the conversion use the resolution of the form's screen.
        return {Twips::fromPixels(whole.width(), form), Twips::fromPixels(whole.height(), form)};
    }

    // The window and its controls stand where the layout says, in pixels.
    void expectLaidOut(const Form3Layout& layout, const char* name)
    {
        EXPECT_EQ(form->frameGeometry(), pixels(layout.window, form)) << name;
        // Equal minimum and maximum sizes keep the user from resizing the window.
        EXPECT_EQ(form->minimumSize(), form->maximumSize()) << name;
        // A label too low for its text grows downwards as far as the button; where that is too
        // little, its text is set smaller.
        const QRect label = pixels(layout.label, form);
        EXPECT_EQ(form->Label1->geometry().topLeft(), label.topLeft()) << name;
        EXPECT_EQ(form->Label1->width(), label.width()) << name;
        EXPECT_GE(form->Label1->height(), label.height()) << name;
        EXPECT_LE(form->Label1->height(), pixels(layout.labelRoom(), form).height()) << name;
        // A preferred height no greater than the actual height means the whole text fits at that
        // width.
        EXPECT_LE(form->Label1->heightForWidth(label.width()), form->Label1->height()) << name;
        // The text may be set smaller to fit, but never larger than this size.
        EXPECT_LE(form->Label1->font().pointSizeF(), 9.75) << name;
        EXPECT_EQ(form->Command1->geometry(), pixels(layout.button, form)) << name;
    }

    QPointer<Form3> form = new Form3;
};

TEST_F(Form3Test, IsABlankCaptionedFixedBlackWindowWithTheReadmeHeldInAHiddenBox)
{
    // Blank, but not empty, which the title bar would fill with the program's name.
    EXPECT_TRUE(form->windowTitle().trimmed().isEmpty());
    // Taken together with the trimmed check above, the title is made of whitespace only.
    EXPECT_FALSE(form->windowTitle().isEmpty());
    EXPECT_FALSE(form->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(form->findChild<QLabel*>("Label1"), form->Label1);
    EXPECT_EQ(form->findChild<QPushButton*>("Command1"), form->Command1);
    EXPECT_EQ(form->findChild<QPlainTextEdit*>("Text1"), form->Text1);
    EXPECT_TRUE(form->Label1->text().isEmpty());
    EXPECT_EQ(form->Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(form->Label1->autoFillBackground());
    EXPECT_EQ(form->Command1->text(), "&Return to main window");
    EXPECT_EQ(form->Command1->palette().color(QPalette::Button), QColor(0, 0, 255));
    EXPECT_EQ(form->Text1->toPlainText(), asShown(InfoTexts::readme()));

    form->showReadme();
    EXPECT_FALSE(form->Text1->isVisible());
}

TEST_F(Form3Test, EachCommandShowsItsTextLaidOutFromTheScreen)
{
    for (const Command& command : Commands) {
        // A fresh form for each command, so nothing from the previous command's layout carries
        // over and the expected layout can start from the designed one.
        delete form;
        form = new Form3;
        (form->*command.show)();

        EXPECT_TRUE(form->isVisible()) << command.name;
        EXPECT_EQ(form->Label1->text(), asShown(command.text)) << command.name;
        expectLaidOut((Form3Layout::designed().*command.layout)(screenTwips()), command.name);
    }
}

TEST_F(Form3Test, ReadmeCoversTheWholeScreenInFront)
{
    form->showReadme();
    EXPECT_EQ(form->frameGeometry(), form->screen()->geometry());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
}

TEST_F(Form3Test, ReturnHidesAndTheNextCommandShowsItsOwnLayoutOverTheLastOnes)
{
    form->showReadme();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // Return only hides the window; the form must still exist to take the next commands.
    ASSERT_FALSE(form.isNull());
    EXPECT_FALSE(form->isVisible());

    // The form last showed the readme, so each expected layout builds on the readme layout, as the
    // form's own layout does.
    Form3Layout expected = Form3Layout::designed().readme(screenTwips());
    for (const Command& command : {Commands[0], Commands[1], Commands[0], Commands[2]}) {
        (form->*command.show)();
        expected = (expected.*command.layout)(screenTwips());
        EXPECT_TRUE(form->isVisible()) << command.name;
        EXPECT_EQ(form->Label1->text(), asShown(command.text)) << command.name;
        expectLaidOut(expected, command.name);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        EXPECT_FALSE(form->isVisible()) << command.name;
    }
}

TEST_F(Form3Test, TheCloseBoxUnloadsTheWindow)
{
    form->showAbout();
    form->close();
    // The close only posts the deletion; delivering deferred-delete events carries it out so the
    // QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

} // namespace
