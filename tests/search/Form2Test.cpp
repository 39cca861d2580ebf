/*
 * Checks the search results window: its title, maximised modeless state, named controls, fixed
 * texts and colours, and that closing it deletes it. It also checks how setCountLine sizes and
 * paints the count label, and where the list, button and labels sit against the screen width.
 * setHits must replace the list with each hit's text, keeping its category under Qt::UserRole.
 * Pressing Return must emit returnRequested with the selected hits in row order while the list is
 * still full, then hide the window and empty the list.
 */
#include "Form2.h"
#include "SearchHitPrinting.h"
#include "Twips.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each hit pairs a list line with its category row; the return test selects rows out of order and
// expects them back in this order.
const QList<SearchHit> Hits = {{"alldat.txt 25544 ISS (ZARYA)", 0},
                               {"amateur.txt 07530 OSCAR 7", 1},
                               {"stations.txt 25544 ISS (ZARYA)", 26},
                               {"visual.txt 25544 ISS (ZARYA)", 29}};

TEST(Form2Test, IsAMaximisedModelessWindowWithItsNamedControls)
{
    // The QPointer does not own the window, so once closing deletes it the pointer reads null.
    QPointer<Form2> form = new Form2;
    form->show();

    EXPECT_EQ(form->windowTitle(), "Search results...");
    EXPECT_TRUE(form->isWindow());
    EXPECT_FALSE(form->isModal());
    // windowState is a set of flags, so only the maximised bit is tested.
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    // Looking each control up by object name proves the public member is that very child, so code
    // finding it by name or by member reaches the same widget.
    EXPECT_EQ(form->findChild<QListWidget*>("List1"), form->List1);
    EXPECT_EQ(form->findChild<QPushButton*>("Command1"), form->Command1);
    EXPECT_EQ(form->findChild<QLabel*>("Label1"), form->Label1);
    EXPECT_EQ(form->findChild<QLabel*>("Label2"), form->Label2);
    EXPECT_EQ(form->Command1->text(), "&Return to main window");
    EXPECT_TRUE(form->Label1->text().isEmpty());
    EXPECT_EQ(form->Label2->text(),
              "On pressing the above button there may be a slight delay especially if you have "
              "selected a large number of satellites to display, please wait and the selected "
              "information will be eventually be displayed.");
    EXPECT_EQ(form->List1->count(), 0);
    EXPECT_EQ(form->List1->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(form->List1->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(form->List1->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(form->Command1->palette().color(QPalette::Button), QColor(0, 0, 192));
    // Both labels draw centred white text.
    for (QLabel* label : {form->Label1, form->Label2}) {
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    }
    // The count line draws its own background, in the window's colour.
    EXPECT_TRUE(form->Label1->autoFillBackground());
    EXPECT_EQ(form->Label1->palette().color(QPalette::Window),
              form->palette().color(QPalette::Window));
    EXPECT_FALSE(form->Label2->autoFillBackground());

    // Closed by the user, it is gone; the next search makes a new one.
    form->close();
    // close only posts a deferred delete; flushing DeferredDelete events here runs it, so the
    // QPointer can be checked without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// Each drawing of the count line covers its whole place, so no earlier line, in whatever font,
// shows through it; and the line it shows fits, set before or after the window shows.
TEST(Form2Test, TheCountLineDrawsWholeOverWhateverWasThere)
{
    Form2 form;
    // The search text is repeated three times so this line is far longer than shortLine and must
    // shrink or wrap to fit the label.
    const QString longLine = "Number of items found containing the search criterea \"" +
                             QString("A LONG SEARCH TEXT ").repeated(3) + "\": 0";
    const QString shortLine = "Number of items found containing the search criterea \"ZARYA\": 4";
    // The label fits when the height it needs to wrap its text at its current width is no more
    // than the height it has.
    const auto fits = [&form] {
        return form.Label1->heightForWidth(form.Label1->width()) <= form.Label1->height();
    };
    // Set before show, so the fit must also hold for a line given to a window not yet laid out.
    form.setCountLine(longLine);
    form.show();
    // Waiting for exposure gives the label its real size before fits is checked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(fits());
    const int longSize = form.Label1->font().pointSize();
    form.setCountLine(shortLine);
    EXPECT_TRUE(fits());
    // The shorter line never gets a smaller font than the one chosen for the long line.
    EXPECT_GE(form.Label1->font().pointSize(), longSize);

    for (const QString& line : {longLine, shortLine}) {
        form.setCountLine(line);
        // What lay under the label before: a colour no drawing of the window uses.
        QPixmap drawn(form.Label1->size());
        // Red stands for whatever was drawn in this place before.
        drawn.fill(Qt::red);
        // Only DrawChildren is passed, not DrawWindowBackground, so any pixel the label does not
        // paint itself keeps the red.
        form.Label1->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage image = drawn.toImage();
        int leftOver = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                leftOver += image.pixelColor(x, y) == QColor(Qt::red);
        }
        EXPECT_EQ(leftOver, 0) << qPrintable(line);
    }
}

TEST(Form2Test, LoadCentresTheListAndButtonOnTheScreenWidthAndAlignsTheLabelsWithTheList)
{
    Form2 form;
    form.show();
    // Centring is against the screen's width, not the window's, so a window narrower than the
    // screen still places controls from the screen's middle.
    const int screenWidth = form.screen()->geometry().width();
    // Layout sizes are given in twips and converted for this form's screen.
    const auto twips = [&form](int value) { return Twips::toPixels(value, &form); };

    // For a screen 1920 pixels wide and a list w pixels wide, the list's left edge is 960 - w/2.
    EXPECT_EQ(form.List1->geometry(),
              QRect(screenWidth / 2 - twips(5415) / 2, twips(120), twips(5415), twips(4350)));
    EXPECT_EQ(form.Command1->geometry(),
              QRect(screenWidth / 2 - twips(2295) / 2, twips(4680), twips(2295), twips(615)));
    // The labels take the list's left edge and width, so they stay under it wherever it is
    // centred.
    EXPECT_EQ(form.Label1->geometry(),
              QRect(form.List1->x(), twips(5400), twips(5415), twips(375)));
    EXPECT_EQ(form.Label2->geometry(),
              QRect(form.List1->x(), twips(5880), twips(5415), twips(975)));
}

TEST(Form2Test, ListsEachHitsTextWithItsCategoryAsItemDataReplacingEarlierEntries)
{
    Form2 form;
    // Filling once with an unrelated hit first shows the second call replaces the list rather than
    // adding to it.
    form.setHits({{"geo.txt 99999 OLD", 4}});
    form.setHits(Hits);

    ASSERT_EQ(form.List1->count(), Hits.size());
    for (int row = 0; row < Hits.size(); ++row) {
        EXPECT_EQ(form.List1->item(row)->text(), Hits[row].text);
        EXPECT_EQ(form.List1->item(row)->data(Qt::UserRole), QVariant(Hits[row].categoryIndex));
    }
}

TEST(Form2Test, ReturnHandsBackTheSelectedHitsFirstToLastThenHidesWithAnEmptyList)
{
    // One run selects rows out of list order, the other selects nothing and must still emit, with
    // an empty list.
    for (const QList<int>& selected : {QList<int>{3, 0, 2}, QList<int>{}}) {
        Form2 form;
        form.setHits(Hits);
        form.Label1->setText("count line");
        form.show();
        for (int row : selected)
            form.List1->item(row)->setSelected(true);

        // A sentinel hit, so that an empty emitted list can be told apart from no emission at all.
        QList<SearchHit> returned = {{"not emitted", -1}};
        int entriesWhenReturned = -1;
        QObject::connect(&form, &Form2::returnRequested, [&](const QList<SearchHit>& hits) {
            returned = hits;
            // Counting inside the slot shows the list is emptied only after the signal has been
            // handled.
            entriesWhenReturned = form.List1->count();
        });
        QTest::mouseClick(form.Command1, Qt::LeftButton);

        QList<SearchHit> expected;
        // Expected hits are gathered in row order, whatever order the rows were selected in.
        for (int row : {0, 2, 3}) {
            if (selected.contains(row))
                expected << Hits[row];
        }
        EXPECT_EQ(returned, expected);
        EXPECT_EQ(entriesWhenReturned, Hits.size());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.List1->count(), 0);
        // Return empties only the list; the count line and the note under it stay as they were.
        EXPECT_EQ(form.Label1->text(), "count line");
        EXPECT_FALSE(form.Label2->text().isEmpty());
    }
}

} // namespace
