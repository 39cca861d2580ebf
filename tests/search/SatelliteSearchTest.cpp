/*
 * Checks SatelliteSearch driven as the main window drives it, with a folder of lists, scripted
 * prompts and a factory that returns the one results window, making it only when none exists. A
 * search shows every hit in that window over the main window, with a count line quoting the search
 * text upper-cased. An empty text only raises a message, though blanks are searched.
 * ShownCountLine snapshots the count line at the moment the window shows, so the tests can check
 * the line is set before showing, not after.
 */
#include "SatelliteSearch.h"
#include "FakeServices.h"
#include "Form2.h"
#include "ListFolder.h"
#include "QStringPrinting.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The count line of a results window as it stood when the window was last shown.
class ShownCountLine : public QObject
{
public:
    // Holds a plain pointer, so the window must outlive this filter or be hidden when it goes.
    explicit ShownCountLine(Form2* results) : results_(results)
    {
        results->installEventFilter(this);
    }

    // The snapshot is taken on the Show event, before any painting; returning false lets the
    // window handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == results_ && event->type() == QEvent::Show) {
            text = results_->Label1->text();
            font = results_->Label1->font();
        }
        return false;
    }

    QString text;
    QFont font;

private:
    Form2* results_;
};

// The search as the main window runs it: one results window at a time, made on first use.
class SatelliteSearchTest : public ::testing::Test
{
protected:
    SatelliteSearch searchIn(const QString& folder)
    {
        // The factory makes a window only when there is none or the last was deleted, which the
        // QPointer reports as null.
        return SatelliteSearch(folder, prompts, [this] {
            if (!results) {
                // Parented to the main window, so the window shows over it and is deleted with it.
                results = new Form2(&mainWindow);
                ++windowsMade;
            }
            return results.data();
        });
    }

    // Needs a results window to exist; reads the listed texts in row order.
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < results->List1->count(); ++row)
            texts << results->List1->item(row)->text();
        return texts;
    }

    // Records each prompt shown, with its kind, title and text.
    ScriptedPrompts prompts;
    QWidget mainWindow;
    QPointer<Form2> results;
    int windowsMade = 0;
};

TEST_F(SatelliteSearchTest, ShowsTheHitsOverTheMainWindowWithTheirCount)
{
    mainWindow.show();
    // The text is lower case; the count line quotes it upper-cased.
    searchIn(InstalledLists).run("iss (zarya)");

    ASSERT_FALSE(results.isNull());
    EXPECT_TRUE(results->isVisible());
    EXPECT_FALSE(results->isModal());
    EXPECT_EQ(results->parentWidget(), &mainWindow);
    EXPECT_EQ(listed(), QStringList({"alldat.txt 25544 ISS (ZARYA)             ",
                                     "amateur.txt 25544 ISS (ZARYA)             ",
                                     "stations.txt 25544 ISS (ZARYA)             ",
                                     "visual.txt 25544 ISS (ZARYA)             "}));
    // Row 2 is the stations.txt hit, so its item data is category 26.
    EXPECT_EQ(results->List1->item(2)->data(Qt::UserRole), QVariant(26));
    EXPECT_EQ(results->Label1->text(),
              "Number of items found containing the search criterea \"ISS (ZARYA)\": 4");
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(SatelliteSearchTest, AnEmptyTextOnlyShowsTheMessageButBlanksAreSearched)
{
    SatelliteSearch search = searchIn(InstalledLists);
    // An empty text raises one inform message and makes no window.
    search.run("");
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "inform");
    EXPECT_EQ(prompts.shown[0].title, "Error in finding search criteria");
    EXPECT_EQ(prompts.shown[0].text, "Cannot search due to absence of criteria");
    EXPECT_EQ(windowsMade, 0);

    // A results window already open stays as it was.
    search.run("zarya");
    // The message leaves the open window's list and count line untouched.
    search.run("");
    EXPECT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(results->List1->count(), 4);
    EXPECT_TRUE(results->Label1->text().endsWith("\"ZARYA\": 4"));

    // Two blanks are not treated as empty: no message, and they match more lines than "zarya" did,
    // with the count line quoting the blanks as given.
    search.run("  ");
    EXPECT_EQ(prompts.shown.size(), 2);
    EXPECT_GT(results->List1->count(), 4);
    EXPECT_TRUE(
        results->Label1->text().endsWith(QString("\"  \": %1").arg(results->List1->count())));
}

TEST_F(SatelliteSearchTest, WithoutHitsTheWindowStillShowsWithACountOfNought)
{
    // An empty temporary folder, holding no list files.
    ListFolder empty;
    const struct
    {
        QString folder;
        QString text;
        QString countLine;
    } cases[] = {
        {InstalledLists, "no such satellite",
         "Number of items found containing the search criterea \"NO SUCH SATELLITE\": 0"},
        {InstalledLists, QString::fromUtf8("météo"),
         QString::fromUtf8("Number of items found containing the search criterea \"MÉTÉO\": 0")},
        {empty.path(), "zarya",
         "Number of items found containing the search criterea \"ZARYA\": 0"},
        {empty.path() + "/missing", "zarya",
         "Number of items found containing the search criterea \"ZARYA\": 0"},
    };
    for (const auto& c : cases) {
        // Deleting between cases makes each search build a fresh window; on the first pass the
        // pointer is null and delete does nothing.
        delete results;
        searchIn(c.folder).run(c.text);
        ASSERT_FALSE(results.isNull());
        EXPECT_TRUE(results->isVisible());
        EXPECT_EQ(results->List1->count(), 0);
        EXPECT_EQ(results->Label1->text(), c.countLine);
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(SatelliteSearchTest, EachSearchListsOnlyItsOwnHitsInTheOneWindow)
{
    SatelliteSearch search = searchIn(InstalledLists);
    search.run("zarya");
    // The trailing blank is kept, both in the match and in the quoted text.
    search.run("oscar 7 ");
    EXPECT_EQ(listed(), QStringList({"alldat.txt 07530 OSCAR 7 (AO-7)          ",
                                     "amateur.txt 07530 OSCAR 7 (AO-7)          "}));
    EXPECT_TRUE(results->Label1->text().endsWith("\"OSCAR 7 \": 2"));

    // Hidden by Return, it shows again with only the new hits, and with their count line from
    // the moment it shows: a line set after that was seen half drawn over the old one.
    QTest::mouseClick(results->Command1, Qt::LeftButton);
    ASSERT_FALSE(results->isVisible());
    // Installed after the window is hidden, so it records only the next showing.
    const ShownCountLine shown(results);
    search.run("zarya");
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(results->List1->count(), 4);
    EXPECT_EQ(shown.text, "Number of items found containing the search criterea \"ZARYA\": 4");
    // The same font as now shows the line was fitted before showing, not refitted after.
    EXPECT_EQ(shown.font, results->Label1->font());
    EXPECT_EQ(windowsMade, 1);

    // Closed by the user, the next search makes a new window.
    results->close();
    // Runs the deferred delete that closing posted, so the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(results.isNull());
    search.run("zarya");
    // A second window is made only because the first was deleted.
    EXPECT_EQ(windowsMade, 2);
    EXPECT_EQ(results->List1->count(), 4);
}

} // namespace
