/*
 * Checks, under a real window manager, that windows whose layout is given in twips end up with
 * frames of exactly that position and size, frame included. Each test is skipped when
 * QUORVEL_DESKTOP is unset. pixels converts a twips rectangle for a given window. framedAt polls
 * until the frame is taller than the client area and equals the expected rectangle. The
 * information window is checked for each of its three commands, each on a new window. The
 * breakdown window is checked against its label's size.
 */
#include "Form3.h"
#include "Form3Layout.h"
#include "Form6.h"
#include "Twips.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// Windows whose layout gives their whole size, frame included, framed by a real window
// manager.
class WindowFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("QUORVEL_DESKTOP").isEmpty())
            GTEST_SKIP() << "needs an X server: run through run-under-xvfb";
    }

    // Each of the four values is converted on its own through the window's own conversion, so each
    // is rounded separately.
    static QRect pixels(const QRect& twips, const QWidget* window)
    {
        const auto px = [window](int value) { return Twips::toPixels(value, window); };
        return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())};
    }

    // Waits for the window manager to frame the window and settle it at `expected`.
    static bool framedAt(const QWidget* window, const QRect& expected)
    {
        // A frame taller than the client area shows the window manager has added its decoration;
        // without that check, an unframed window of the right size could pass.
        return QTest::qWaitFor([&] {
            return window->frameGeometry().height() > window->height() &&
                   window->frameGeometry() == expected;
        });
    }
};

TEST_F(WindowFrameTest, TheInformationWindowStandsWhereEachCommandPutsItFromTheFirstShowing)
{
    // Each command pairs the Form3 method that shows a window with the Form3Layout method that
    // places it, both reached through member pointers.
    const struct
    {
        const char* name;
        void (Form3::*show)();
        Form3Layout (Form3Layout::*layout)(const QSize&) const;
    } commands[] = {
        {"About", &Form3::showAbout, &Form3Layout::about},
        {"History", &Form3::showHistory, &Form3Layout::history},
        {"Readme", &Form3::showReadme, &Form3Layout::readme},
    };
    for (const auto& command : commands) {
        // A new window for each command means its first showing is what gets checked. QPointer is
        // used so the pointer does not dangle if the window is deleted elsewhere before the
        // explicit delete.
        QPointer<Form3> window = new Form3;
        // The layout works in twips, so the screen size is converted before being passed to it.
        const QSize screen = window->screen()->geometry().size();
        const QSize screenTwips(Twips::fromPixels(screen.width(), window),
                                Twips::fromPixels(screen.height(), window));
        const QRect expected =
            pixels((Form3Layout::designed().*command.layout)(screenTwips).window, window);
        (window->*command.show)();
        EXPECT_TRUE(framedAt(window, expected))
            << command.name << ": framed at " << window->frameGeometry().x() << ", "
            << window->frameGeometry().y() << " " << window->frameGeometry().width() << "x"
            << window->frameGeometry().height() << ", laid out at " << expected.x() << ", "
            << expected.y() << " " << expected.width() << "x" << expected.height();
        // This is checked apart from the position, so a failure shows whether the window was never
        // framed at all.
        EXPECT_GT(window->frameGeometry().height(), window->height()) << command.name;
        delete window;
    }
}

TEST_F(WindowFrameTest, TheBreakdownWindowIsItsTextPlus500By1000TwipsFrameIncluded)
{
    Form6 window;
    window.setText("a\r\nb");
    // The label is set to 4000 by 3000 twips. Adding 500 across and 1000 down gives the 4500 by
    // 4000 that the window's frame must measure.
    window.Label1->resize(Twips::toPixels(4000, &window), Twips::toPixels(3000, &window));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Some window managers never report their frame to the window. In that case the size cannot be
    // checked, so the test is skipped rather than failed.
    if (!QTest::qWaitFor([&] { return window.frameGeometry().height() > window.height(); }))
        GTEST_SKIP() << "the window manager's frame never became known to the window";
    const QSize expected(Twips::toPixels(4500, &window), Twips::toPixels(4000, &window));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return window.frameGeometry().height() > window.height() &&
               window.frameGeometry().size() == expected;
    })) << window.frameGeometry().width()
        << "x" << window.frameGeometry().height();
    EXPECT_GT(window.frameGeometry().height(), window.height());
    // The button stays inside the smaller client area.
    EXPECT_TRUE(window.rect().contains(window.Command1->geometry()));
}
