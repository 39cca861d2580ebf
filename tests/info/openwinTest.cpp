/*
 * Tests openwin, the splash window, through its public child widgets and its two signals. It
 * covers the layout, given in twips and converted to pixels, and the captions filled from the
 * version information. It also covers what Continue, key presses and Timer1 do, which depends on
 * whether the window was shown with showAtStart or showFromMenu. The fixture builds one window per
 * test and spies on continueRequested and endRequested. The QPointer turns null once a key press
 * has made the window delete itself, which settle lets happen.
 */
#include "openwin.h"
#include "InfoTexts.h"
#include "QStringPrinting.h"
#include "RectPrinting.h"
#include "Twips.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class OpenwinTest : public ::testing::Test
{
protected:
    // Deleting through a QPointer that has already gone null deletes a null pointer, which does
    // nothing, so a test that unloaded the window still tears down safely.
    ~OpenwinTest() override { delete splash; }

    // Expected geometry is written in the design's twips and converted here for this window. At 96
    // dpi, 1440 twips per inch make 15 twips one pixel, so 7185 twips wide is 479 pixels.
    int twips(int value) const { return Twips::toPixels(value, splash); }

    // Lets a window closed by a key press be deleted, as the event loop would.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Members initialise in declaration order, so splash already points at the window when the two
    // spies below connect to it.
    QPointer<openwin> splash = new openwin;
    QSignalSpy continued{splash.data(), &openwin::continueRequested};
    QSignalSpy ended{splash.data(), &openwin::endRequested};
};

TEST_F(OpenwinTest, IsACaptionlessFixedWindowCentredOnTheScreen)
{
    splash->showAtStart();
    EXPECT_EQ(splash->objectName(), "openwin");
    EXPECT_TRUE(splash->isWindow());
    // None of the title bar hints may be set: the window has no caption and cannot be minimised or
    // maximised.
    EXPECT_FALSE(splash->windowFlags() & (Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                                          Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(splash->minimumSize(), QSize(twips(7185), twips(5415)));
    // Equal minimum and maximum sizes make the window fixed in size.
    EXPECT_EQ(splash->maximumSize(), splash->minimumSize());
    const QRect screen = splash->screen()->geometry();
    // Centred as far as the frame lets it be known at load: a frame adds a few pixels.
    const QPoint offCentre = splash->frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(offCentre.x()), 3);
    EXPECT_LE(std::abs(offCentre.y()), 3);
    // showAtStart must also make the window active, not only visible.
    EXPECT_TRUE(QTest::qWaitForWindowActive(splash));
}

TEST_F(OpenwinTest, ControlsStandAtTheirPlacesWithTheirLooks)
{
    const struct
    {
        QWidget* control;
        const char* name;
        QRect place; // twips
    } fixed[] = {
        {splash->imgLogo, "imgLogo", {120, 240, 1935, 2265}},
        {splash->Label2, "Label2", {120, 2640, 6975, 2175}},
    };
    for (const auto& c : fixed) {
        EXPECT_EQ(splash->findChild<QWidget*>(c.name), c.control) << c.name;
        // Each twips rectangle is converted field by field. At 96 dpi, imgLogo's 120, 240 twips
        // become 8, 16 pixels.
        EXPECT_EQ(c.control->geometry(), QRect(twips(c.place.x()), twips(c.place.y()),
                                               twips(c.place.width()), twips(c.place.height())))
            << c.name;
    }

    // The button keeps its top, height and centre, and grows to its caption where the font
    // needs more than its width.
    const QRect designed(twips(2640), twips(4920), twips(2175), twips(375));
    EXPECT_EQ(splash->findChild<QWidget*>("Command1"), splash->Command1);
    EXPECT_EQ(splash->Command1->y(), designed.y());
    EXPECT_EQ(splash->Command1->height(), designed.height());
    // A tolerance of one pixel allows for rounding when the extra width is split between both
    // sides.
    EXPECT_LE(std::abs(splash->Command1->geometry().center().x() - designed.center().x()), 1);
    EXPECT_GE(splash->Command1->width(), designed.width());
    // The button is at least as wide as its size hint, so its caption is never clipped.
    EXPECT_GE(splash->Command1->width(), splash->Command1->sizeHint().width());
    EXPECT_TRUE(splash->rect().contains(splash->Command1->geometry()));

    // The captions grow to fit their texts from their left and top, and stay inside the window.
    const struct
    {
        QLabel* label;
        const char* name;
        QPoint at; // twips
        double pointSize;
    } captions[] = {
        {splash->lblProductName, "lblProductName", {2520, 600}, 15.75},
        {splash->lblVersion, "lblVersion", {3960, 1200}, 12},
        {splash->Label1, "Label1", {4200, 1800}, 8.25},
        {splash->lblCopyright, "lblCopyright", {3840, 2280}, 8.25},
    };
    for (const auto& c : captions) {
        EXPECT_EQ(splash->findChild<QLabel*>(c.name), c.label) << c.name;
        EXPECT_EQ(c.label->pos(), QPoint(twips(c.at.x()), twips(c.at.y()))) << c.name;
        // Each label is sized to its own text and anchored at its designed top-left corner.
        EXPECT_EQ(c.label->size(), c.label->sizeHint()) << c.name;
        EXPECT_TRUE(splash->rect().contains(c.label->geometry())) << c.name;
        EXPECT_EQ(c.label->palette().color(QPalette::WindowText), QColor(0, 255, 255)) << c.name;
        EXPECT_FALSE(c.label->autoFillBackground()) << c.name;
        EXPECT_TRUE(c.label->font().bold()) << c.name;
        // EXPECT_DOUBLE_EQ is used because the point sizes are fractional.
        EXPECT_DOUBLE_EQ(c.label->font().pointSizeF(), c.pointSize) << c.name;
    }

    // The note, teal on dark navy in a single border, is whole within its box.
    EXPECT_EQ(splash->Label2->palette().color(QPalette::WindowText), QColor(0, 192, 192));
    EXPECT_EQ(splash->Label2->palette().color(QPalette::Window), QColor(0, 0, 64));
    EXPECT_TRUE(splash->Label2->autoFillBackground());
    EXPECT_EQ(splash->Label2->frameShape(), QFrame::Box);
    // If the height needed at the label's current width is no more than its height, the wrapped
    // note fits without clipping.
    EXPECT_LE(splash->Label2->heightForWidth(splash->Label2->width()), splash->Label2->height());

    // The emblem is drawn to the picture's size.
    EXPECT_EQ(splash->imgLogo->pixmap().size(), splash->imgLogo->size());
}

TEST_F(OpenwinTest, LoadFillsTheCaptionsFromTheVersionInformation)
{
    // The captions are already filled by construction, before any show call.
    EXPECT_EQ(splash->lblProductName->text(), "Quorvel");
    EXPECT_EQ(splash->lblVersion->text(), "Version 2.0.0");
    EXPECT_TRUE(splash->Label1->text().contains("Quorvel project"));
    EXPECT_TRUE(splash->lblCopyright->text().contains("Quorvel"));
    EXPECT_EQ(splash->Label2->text(), InfoTexts::splashNote());
    EXPECT_EQ(splash->Command1->text(), "Continue opening program");
    EXPECT_TRUE(splash->Command1->isEnabled());
}

TEST_F(OpenwinTest, ContinueHidesTheSplashAndAsksForTheMainWindow)
{
    splash->showAtStart();
    QTest::mouseClick(splash->Command1, Qt::LeftButton);
    // Posted deferred deletes are flushed, so a window that closed itself would be gone. Continue
    // only hides the window.
    settle();

    ASSERT_FALSE(splash.isNull()); // hidden, still loaded
    EXPECT_FALSE(splash->isVisible());
    EXPECT_EQ(continued.size(), 1);
    EXPECT_EQ(ended.size(), 0);

    // Shown again from the menu, it continues the same way.
    splash->showFromMenu();
    EXPECT_TRUE(splash->isVisible());
    QTest::mouseClick(splash->Command1, Qt::LeftButton);
    EXPECT_FALSE(splash->isVisible());
    EXPECT_EQ(continued.size(), 2);
}

// How the window was shown before the key press: by showAtStart alone, by showFromMenu alone, or
// by showAtStart, Continue and then showFromMenu.
enum class Shown
{
    AtStart,
    FromMenu,
    FromMenuAfterContinue
};

TEST_F(OpenwinTest, ACharacterKeyUnloadsTheSplashEnterAndSpaceOnTheButtonPressIt)
{
    const struct
    {
        const char* name;
        Shown shown;
        Qt::Key key;
        bool toButton; // else to the window itself
        bool unloads;
        bool ends;
        bool continues = false;
    } cases[] = {
        {"letter at start", Shown::AtStart, Qt::Key_A, true, true, true},
        {"letter on the button from the menu", Shown::FromMenu, Qt::Key_Q, true, true, false},
        {"return to the window at start", Shown::AtStart, Qt::Key_Return, false, true, true},
        // Enter and Space on the focused button press it, as on any button.
        {"space on the button at start", Shown::AtStart, Qt::Key_Space, true, false, false, true},
        {"return on the button at start", Shown::AtStart, Qt::Key_Return, true, false, false, true},
        {"keypad enter on the button from the menu", Shown::FromMenu, Qt::Key_Enter, true, false,
         false, true},
        {"digit from the menu", Shown::FromMenu, Qt::Key_7, true, true, false},
        {"letter after continue", Shown::FromMenuAfterContinue, Qt::Key_X, false, true, false},
        {"shift at start", Shown::AtStart, Qt::Key_Shift, true, false, false},
        {"arrow at start", Shown::AtStart, Qt::Key_Left, true, false, false},
        {"F1 from the menu", Shown::FromMenu, Qt::Key_F1, false, false, false},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh window, so a window unloaded or hidden by the previous case has
        // no effect. Local spies are needed because the fixture's spies watch only the first
        // window.
        delete splash;
        splash = new openwin;
        QSignalSpy continuedHere(splash.data(), &openwin::continueRequested);
        QSignalSpy endedHere(splash.data(), &openwin::endRequested);
        if (c.shown == Shown::AtStart || c.shown == Shown::FromMenuAfterContinue)
            splash->showAtStart();
        if (c.shown == Shown::FromMenuAfterContinue)
            splash->Command1->click();
        if (c.shown != Shown::AtStart)
            splash->showFromMenu();
        // When the window is shown after a Continue, that click has already emitted
        // continueRequested once, so only the increase caused by the key is compared.
        const int continuesBefore = continuedHere.size();

        // The cast gives the conditional operator a common type for the button pointer and the
        // window pointer.
        QWidget* target = c.toButton ? static_cast<QWidget*>(splash->Command1) : splash.data();
        QTest::keyClick(target, c.key);
        settle();

        EXPECT_EQ(splash.isNull(), c.unloads) << c.name;
        EXPECT_EQ(endedHere.size(), c.ends ? 1 : 0) << c.name;
        EXPECT_EQ(continuedHere.size(), continuesBefore + (c.continues ? 1 : 0)) << c.name;
        if (c.continues) {
            // A case that continues never unloads, so splash is not null here.
            EXPECT_FALSE(splash->isVisible()) << c.name;
        }
    }
}

TEST_F(OpenwinTest, Timer1RunsOnlyOnceTheMenuHasShownTheSplashAndEnablesTheButton)
{
    EXPECT_EQ(splash->findChild<QTimer*>("Timer1"), splash->Timer1);
    // Timer1 repeats every 4000 ms. showAtStart and Continue leave it stopped; only showFromMenu
    // starts it.
    EXPECT_EQ(splash->Timer1->interval(), 4000);
    EXPECT_FALSE(splash->Timer1->isSingleShot());

    splash->showAtStart();
    EXPECT_FALSE(splash->Timer1->isActive());
    splash->Command1->click();
    EXPECT_FALSE(splash->Timer1->isActive());

    splash->showFromMenu();
    EXPECT_TRUE(splash->Timer1->isActive());
    EXPECT_EQ(splash->Timer1->interval(), 4000);
    // Hidden, the splash is still loaded: its timer runs on.
    splash->Command1->click();
    EXPECT_TRUE(splash->Timer1->isActive());

    splash->Command1->setEnabled(false);
    // With the interval shortened to 1 ms, a tick can re-enable the disabled button well within
    // the 2000 ms wait.
    splash->Timer1->setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return splash->Command1->isEnabled(); }, 2000));
    EXPECT_TRUE(splash->Timer1->isActive());
}

} // namespace
