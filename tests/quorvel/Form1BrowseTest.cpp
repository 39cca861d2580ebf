/*
 * Drives the main window Form1 over copies of the installed satellite list files and a notes
 * database of its own. The tests check what selecting categories and satellites puts into the
 * satellite list, the count label, the page file and its view. They also cover the element
 * breakdown window Form6, the folder chooser Form5 and the search results window Form2. SetUp
 * copies the list files and then shows the form; the database and the form are members built on
 * the fixture's services. Small helpers find top-level windows by type, and Form6 is also tested
 * on its own for layout and copying.
 */
#include "EllReg.h"
#include "Form1.h"
#include "Form2.h"
#include "Form5.h"
#include "Form6.h"
#include "HtmlView.h"
#include "InformationPage.h"
#include "LabelButton.h"
#include "QuorvelFixture.h"
#include "ReferenceDatabase.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {
// Row numbers in List1, the category list. The search test's hit in category 31 relies on the same
// ordering.
constexpr int Amateur = 1;
constexpr int Stations = 26;

// Returns the first visible Form6 among the top-level widgets, or nullptr. A window that is closed
// but not yet deleted is hidden, so it is skipped.
Form6* breakdownWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form6 = qobject_cast<Form6*>(window); form6 && form6->isVisible())
            return form6;
    }
    return nullptr;
}
} // namespace

// The main window over the installed satellite lists and a notes database of its own.
class Form1BrowseTest : public QuorvelFixture
{
protected:
    void SetUp() override
    {
        const QDir installed(QStringLiteral(QUORVEL_PROGRAM_DIR "/text files for tle"));
        const QDir lists(services.programFolder.file("text files for tle"));
        ASSERT_TRUE(lists.mkpath("."));
        // Every installed list file is copied. An empty source folder copies nothing, and the list
        // tests would then fail on the counts.
        for (const QString& name : installed.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(installed.filePath(name), lists.filePath(name)));
        form.show();
    }

    QByteArray page() const
    {
        QFile file(services.pageFile);
        // The "<missing>" marker makes a comparison with a page fail visibly, instead of matching
        // an empty page.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    int rowOf(const QString& entry) const
    {
        const auto found = form.List2->findItems(entry, Qt::MatchExactly);
        // Returns -1 unless exactly one row matches. Entries are padded with spaces to 30
        // characters, which is why callers pass the padded text, such as "25544 ISS (ZARYA)" plus
        // 13 spaces.
        return found.size() == 1 ? form.List2->row(found[0]) : -1;
    }

    void rightClickSatellites()
    {
        // The press and release go to the viewport, the widget that takes a list's mouse events,
        // at its centre.
        const QPoint at = form.List2->viewport()->rect().center();
        QTest::mousePress(form.List2->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(form.List2->viewport(), Qt::RightButton, {}, at);
    }

    // The database is declared before the form, so it is built first, over the same program
    // folder.
    ReferenceDatabase database{services.programFolder.path()};
    Form1 form{services, downloads()};
};

TEST_F(Form1BrowseTest, SelectingCategoriesListsTheirSatellitesWithTheCount)
{
    form.Label1->setText("kept");
    form.List1->item(Stations)->setSelected(true);
    // The count with stations alone; adding amateur must make the list longer.
    const int stationsOnly = form.List2->count();
    form.List1->item(Amateur)->setSelected(true);

    ASSERT_GT(form.List2->count(), stationsOnly);
    EXPECT_TRUE(form.List2->item(0)->text().startsWith("amateur.txt - "));
    // ISS is listed in both stations.txt and amateur.txt, so the exact entry appears twice.
    EXPECT_EQ(form.List2->findItems("25544 ISS (ZARYA)             ", Qt::MatchExactly).size(),
              2); // an amateur satellite as well
    int satellites = 0;
    for (int row = 0; row < form.List2->count(); ++row) {
        // The list holds blank lines, which have no first character to look at.
        const QString entry = form.List2->item(row)->text();
        // Headers such as "amateur.txt - " and blank lines do not start with a digit, so only
        // satellite entries are counted.
        satellites += !entry.isEmpty() && entry.front().isDigit() ? 1 : 0;
    }
    EXPECT_EQ(form.Label3->text(),
              "Number of Satellites In Selected TLE Files: " + QString::number(satellites));
    // Selecting categories alone writes the blank page and leaves Label1 as it was.
    EXPECT_EQ(page(), InformationPage::blankPage());
    EXPECT_EQ(form.Label1->text(), "kept");
    EXPECT_EQ(form.windowTitle(), "Quorvel");

    form.List1->clearSelection();
    EXPECT_EQ(form.List2->count(), 0);
    EXPECT_EQ(form.Label3->text(), "Number of Satellites In Selected TLE Files: 0");
}

TEST_F(Form1BrowseTest, SelectingSatellitesShowsTheirNotes)
{
    ASSERT_TRUE(database.AppendRecord("25544 ISS (ZARYA)", "Space station").ok());
    ASSERT_TRUE(database.AppendRecord("37820 TIANGONG 1", "First <b>Chinese</b> station").ok());
    form.List1->item(Stations)->setSelected(true);

    form.List2->item(rowOf("25544 ISS (ZARYA)             "))->setSelected(true);
    // The page puts each note under the satellite's entry with its padding trimmed, in yellow.
    EXPECT_TRUE(page().contains("<LI>25544 ISS (ZARYA): <br><font color =  yellow>Space "
                                "station<br></LI>"));
    EXPECT_EQ(form.Label1->text(), "Information displayed for 1 satellite");
    // The view loads the page from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.wb1->toPlainText().contains("Space station"); }));

    // A second selection shows the new page, not the one the view had.
    form.List2->clearSelection();
    form.List2->item(rowOf("37820 TIANGONG 1              "))->setSelected(true);
    EXPECT_EQ(form.Label1->text(), "Information displayed for 1 satellite");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return form.wb1->toPlainText().contains("First Chinese station"); }));
    EXPECT_FALSE(form.wb1->toPlainText().contains("Space station"));
    // "font-weight:700" shows that the stored <b> tags were rendered as bold and not printed as
    // text.
    EXPECT_TRUE(form.wb1->toHtml().contains("font-weight:700"));

    form.List2->clearSelection();
    // With no satellite selected, the status line is emptied.
    EXPECT_EQ(form.Label1->text(), "");
}

// The status line says how many rows the page has, whole, however many digits the count has.
TEST_F(Form1BrowseTest, TheStatusLineShowsLargeCountsWhole)
{
    // 10,000 satellites, each with a note of three bytes.
    QByteArray list = "\r\r\nalldat.txt - many\r\n";
    // Satellite n's note starts at byte 3n-2 and is 2 long: 1, 4, 7 and so on. The step of three
    // is the length of each "x\r\n" record written to datafile.dat below.
    QByteArray index;
    for (int satellite = 1; satellite <= 10000; ++satellite) {
        // rightJustified pads to five digits, so satellite 1 becomes "00001 SAT".
        const QByteArray entry = QByteArray::number(satellite).rightJustified(5, '0') + " SAT";
        list += entry + "\r\n";
        index += '"' + entry + "\"," + QByteArray::number(3 * satellite - 2) + ",2\r\n";
    }
    for (const auto& [name, bytes] :
         {std::pair{QString("text files for tle/alldat.txt"), list},
          std::pair{QString("lookup.dat"), index},
          std::pair{QString("datafile.dat"), QByteArray("x\r\n").repeated(10000)}}) {
        QFile file(services.programFolder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // Row 0 of List1 shows the alldat.txt written above.
    form.List1->item(0)->setSelected(true);

    for (const int rows : {1, 10000}) {
        form.List2->clearSelection();
        // Rows 1 to rows are selected, because row 0 of List2 is the file's heading line.
        form.List2->selectionModel()->select(
            QItemSelection(form.List2->model()->index(1, 0), form.List2->model()->index(rows, 0)),
            QItemSelectionModel::Select);
        EXPECT_EQ(form.Label1->text(), InformationPage::rowsCaption(rows));
        // The label must fit its text at both one row and 10000 rows.
        EXPECT_LE(form.Label1->sizeHint().width(), form.Label1->width()) << rows;
        EXPECT_TRUE(form.rect().contains(form.Label1->geometry())) << rows;
    }
}

TEST_F(Form1BrowseTest, APageThatCannotBeWrittenLeavesViewAndStatusAlone)
{
    ASSERT_TRUE(database.AppendRecord("25544 ISS (ZARYA)", "Space station").ok());
    form.List1->item(Stations)->setSelected(true);
    form.Label1->setText("before");
    QFile::remove(services.pageFile);
    // A folder now sits at the page's path, so writing the page fails.
    ASSERT_TRUE(QDir().mkpath(services.pageFile)); // a folder where the page would be

    form.List2->item(rowOf("25544 ISS (ZARYA)             "))->setSelected(true);
    // The failed write leaves the status line as it was.
    EXPECT_EQ(form.Label1->text(), "before");
}

TEST_F(Form1BrowseTest, TheBreakdownMenuShowsTheSatellitesElementLines)
{
    const QString ciel = temp.filePath("Ciel");
    ASSERT_TRUE(QDir().mkpath(ciel + "/cat/satellites"));
    ASSERT_TRUE(
        QFile::copy(QUORVEL_TEST_DATA "/tle/stations.txt", ciel + "/cat/satellites/stations.tle"));
    // The breakdown reads stations.tle from cat/satellites under the sky chart's install folder
    // named in this setting.
    settings.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, ciel);
    form.List1->item(Stations)->setSelected(true);
    const int iss = rowOf("25544 ISS (ZARYA)             ");
    form.List2->item(iss)->setSelected(true);

    // The right button opens the menu and leaves the selection as it was.
    rightClickSatellites();
    EXPECT_TRUE(form.menuDetailslist->isVisible());
    form.menuDetailslist->hide();
    EXPECT_EQ(form.List2->selectedItems().size(), 1);
    EXPECT_TRUE(form.List2->item(iss)->isSelected());

    // A fixed clock keeps the element set's age at exactly 15.1 days.
    clock.current = QDateTime(QDate(2018, 2, 5), QTime(0, 0), Qt::UTC);
    form.actTLEShow->trigger();
    Form6* window = breakdownWindow();
    ASSERT_NE(window, nullptr);
    const QString text = window->Label1->text();
    EXPECT_TRUE(text.startsWith("Line 1 of TLE Data: 1 25544U"));
    EXPECT_TRUE(text.contains("\nCommon Satellite Name: ISS (ZARYA)\n"));
    EXPECT_TRUE(
        text.contains("\nRevolution Number at Epoch:  9561\n\nChecksum of line 1: valid\n"));
    EXPECT_TRUE(text.endsWith("\nAge: 15.1 days, old\nPeriod: 92.663 min\n"
                              "Semi-major axis: 6783.15 km\nApogee height: 407.49 km\n"
                              "Perigee height: 402.54 km"));
    EXPECT_TRUE(window->windowTitle().trimmed().isEmpty());
    EXPECT_TRUE(prompts.shown.isEmpty());

    // The window grows around all 32 lines; its height is the whole window's, frame included.
    const int lines = static_cast<int>(text.count('\n')) + 1;
    EXPECT_GE(window->Label1->height(), lines * window->Label1->fontMetrics().lineSpacing());
    // In twips, the frame's height is the label's height plus 1000, within 15.
    EXPECT_NEAR(Twips::fromPixels(window->frameGeometry().height(), window),
                Twips::fromPixels(window->Label1->height(), window) + 1000, 15);

    // "Close" unloads it; the next breakdown loads it afresh.
    QPointer<Form6> closed(window);
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    // The window is deleted only once deferred deletes run. The QPointer then turning null proves
    // that Close unloaded the window instead of hiding it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    form.actTLEShow->trigger();
    ASSERT_NE(breakdownWindow(), nullptr);
    breakdownWindow()->close();
}

TEST_F(Form1BrowseTest, TheBreakdownSaysWhenItHasNothingToShow)
{
    // The first evening: the sky-chart program is there, nothing is downloaded yet.
    const QString satellites = temp.filePath("Ciel/cat/satellites/");
    ASSERT_TRUE(QDir().mkpath(satellites));
    settings.setString(EllReg::SkyChartKey, EllReg::InstallDirValue, temp.filePath("Ciel"));
    form.List1->item(Stations)->setSelected(true);
    // The first trigger has no satellite selected and gets the computing error. Row 1 alone finds
    // no stations.tle. Rows 1 and 2 together, since selections add up, give the third prompt.
    form.actTLEShow->trigger();
    form.List2->item(1)->setSelected(true);
    form.actTLEShow->trigger();
    form.List2->item(2)->setSelected(true);
    form.actTLEShow->trigger();

    ASSERT_EQ(prompts.shown.size(), 3);
    EXPECT_EQ(prompts.shown[0].title, "Error in computing satellite TLE parameters");
    EXPECT_EQ(prompts.shown[1].title, "This category is not downloaded yet");
    EXPECT_EQ(prompts.shown[1].text,
              "stations.tle is not in " + satellites +
                  " yet: the breakdown reads the element sets downloaded there. Download the "
                  "category first: select stations.txt in the list of files, keep .tle Format "
                  "and press Download. Then try again.");
    EXPECT_EQ(prompts.shown[2].title, "More than one satellite selected");
    // None of the three prompts leaves a breakdown window open.
    EXPECT_EQ(breakdownWindow(), nullptr);
}

// The first evening: the notes database is empty, and the page says how notes come in rather
// than stay blank; a selection with notes shows them alone.
TEST_F(Form1BrowseTest, ASelectionWithoutNotesSaysHowNotesComeIn)
{
    form.List1->item(Stations)->setSelected(true);
    form.List2->item(rowOf("25544 ISS (ZARYA)             "))->setSelected(true);
    // Notes exist for no selected satellite, so the page is the no-notes page, not the blank one.
    EXPECT_EQ(page(), InformationPage::noNotesPage());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return form.wb1->toPlainText().contains("No notes are stored on this selection.");
    }));
    EXPECT_TRUE(form.wb1->toPlainText().contains("press Escape"))
        << qPrintable(form.wb1->toPlainText());
    EXPECT_EQ(form.Label1->text(), "");

    ASSERT_TRUE(database.AppendRecord("37820 TIANGONG 1", "First Chinese station").ok());
    // The selection now has a note, so the page shows that note without the no-notes text.
    form.List2->item(rowOf("37820 TIANGONG 1              "))->setSelected(true);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return form.wb1->toPlainText().contains("First Chinese station"); }));
    EXPECT_FALSE(form.wb1->toPlainText().contains("No notes"))
        << qPrintable(form.wb1->toPlainText());

    form.List2->clearSelection();
    // Clearing the selection leaves no no-notes text, so an empty selection gets a different page.
    EXPECT_FALSE(page().contains("No notes"));
}

TEST(Form6, LaysItselfOutAroundItsText)
{
    Form6 window;
    window.setText("a\r\nb");
    // The label is sized to 4000 by 3000 twips; the window's sizes below are derived from it.
    window.Label1->resize(Twips::toPixels(4000, &window), Twips::toPixels(3000, &window));
    window.show();

    // The sizes are the whole window's, frame included.
    const auto twips = [&window](int pixels) { return Twips::fromPixels(pixels, &window); };
    // The window is 500 twips wider than the label, with 250 twips on each side, and 1000 taller,
    // leaving room for the button below.
    EXPECT_NEAR(twips(window.frameGeometry().width()), 4500, 15);
    EXPECT_NEAR(twips(window.frameGeometry().height()), 4000, 15);
    EXPECT_NEAR(twips(window.Command1->y()), 3400, 15);
    // Command1 is centred: with a width of 1215 twips, 1215 / 4 is 303 in integer division, so its
    // x is 1697 twips.
    EXPECT_NEAR(twips(window.Command1->x()), 2000 - 1215 / 4, 15);
    EXPECT_NEAR(twips(window.Label1->x()), 250, 15);
    // The "\r\n" in the text is shown as "\n".
    EXPECT_EQ(window.Label1->text(), "a\nb");
}

TEST(Form6, ItsTextCanBeSelectedAndCopied)
{
    Form6 window;
    window.setText("Line 1 of TLE Data: 1 25544U\r\nCatalogue number: 25544");
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QClipboard* clipboard = QGuiApplication::clipboard();

    // The text has the focus when the window opens, so the keys work at once.
    EXPECT_EQ(QApplication::focusWidget(), window.Label1);
    QTest::keyClick(window.Label1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.Label1, Qt::Key_C, Qt::ControlModifier);
    // The copied text keeps "\n", not the "\r\n" that was passed in.
    EXPECT_EQ(clipboard->text(), "Line 1 of TLE Data: 1 25544U\nCatalogue number: 25544");

    // A double click selects a word.
    window.Label1->setSelection(0, 0);
    // x = 2 and a quarter of the height land on the first word of the first line.
    QTest::mouseDClick(window.Label1, Qt::LeftButton, {}, QPoint(2, window.Label1->height() / 4));
    EXPECT_EQ(window.Label1->selectedText(), "Line");
    QTest::keyClick(window.Label1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "Line");
}

TEST_F(Form1BrowseTest, RightClicksOnControlsLeaveTheHelpMenuClosed)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{form.Command1, form.Check1, form.Label2, form.Label3}) {
        // A right click on each control must leave the help menu closed. The menu is hidden after
        // each click, so one failure does not carry over to the next control.
        QTest::mouseClick(control, Qt::RightButton, {}, control->rect().center());
        EXPECT_FALSE(form.menuHelp->isVisible()) << qPrintable(control->objectName());
        form.menuHelp->hide();
    }
}

TEST_F(Form1BrowseTest, TheFolderChooserClosedByItsCloseBoxLoadsAfreshNextTime)
{
    const QString first = QDir::cleanPath(temp.filePath("program"));
    const QString second = QDir::cleanPath(temp.filePath("cache"));
    // Each opening of the chooser takes its folder from Text3. Two different folders show that the
    // second opening loads afresh.
    form.Text3->setText(first);
    QTest::mouseClick(form.Label6, Qt::LeftButton);
    QPointer<Form5> chooser = form.findChild<Form5*>();
    ASSERT_FALSE(chooser.isNull());
    EXPECT_TRUE(chooser->windowTitle().trimmed().isEmpty());

    chooser->close();
    // Runs the deferred deletion, so the QPointer turns null if closing the window unloaded it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chooser.isNull());
    form.Text3->setText(second);
    QTest::mouseClick(form.Label6, Qt::LeftButton);
    Form5* again = form.findChild<Form5*>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    QTest::mouseClick(again->Label1, Qt::LeftButton); // Set Selection: the folder it loaded
    EXPECT_EQ(QDir::cleanPath(form.Text3->text()), second);
}

namespace {
// Returns the first visible Form2 among the top-level widgets, or nullptr. After a return it is
// hidden, so it is skipped.
Form2* resultsWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form2 = qobject_cast<Form2*>(window); form2 && form2->isVisible())
            return form2;
    }
    return nullptr;
}

QStringList listed(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}
} // namespace

TEST_F(Form1BrowseTest, TheSearchButtonAndEnterListTheSameHits)
{
    form.Text2->setText("zarya");
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    Form2* results = resultsWindow();
    ASSERT_NE(results, nullptr);
    const QStringList byButton = listed(results->List1);
    // Each hit is the file name, a space, then the 30-character padded entry, ordered by file
    // name.
    EXPECT_EQ(byButton, QStringList({"alldat.txt 25544 ISS (ZARYA)             ",
                                     "amateur.txt 25544 ISS (ZARYA)             ",
                                     "stations.txt 25544 ISS (ZARYA)             ",
                                     "visual.txt 25544 ISS (ZARYA)             "}));
    // The caption shows the search text in upper case, while the text box keeps "zarya".
    EXPECT_EQ(results->Label1->text(),
              "Number of items found containing the search criterea \"ZARYA\": 4");

    QTest::keyClick(form.Text2, Qt::Key_Return);
    EXPECT_EQ(listed(resultsWindow()->List1), byButton);
    EXPECT_EQ(form.Text2->text(), "zarya");

    form.Text2->clear();
    QTest::keyClick(form.Text2, Qt::Key_Return);
    // An empty search box lists nothing and asks the user for search criteria.
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].title, "Error in finding search criteria");
    EXPECT_EQ(prompts.shown[0].text, "Cannot search due to absence of criteria");
}

TEST_F(Form1BrowseTest, ReturningSelectsTheHitsCategoriesAndSatellites)
{
    ASSERT_TRUE(database.AppendRecord("35932 SWISSCUBE", "Swiss cube").ok());
    form.List1->item(Stations)->setSelected(true); // discarded by the return
    form.Text2->setText("swisscube");
    form.Command2_Click();
    Form2* results = resultsWindow();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->List1->count(), 4); // alldat, amateur, engineering, x-comm
    // Rows 1 and 3 are amateur and x-comm, which select categories Amateur and 31.
    results->List1->item(1)->setSelected(true);
    results->List1->item(3)->setSelected(true);
    QTest::mouseClick(results->Command1, Qt::LeftButton);

    QList<int> categories;
    for (int row = 0; row < form.List1->count(); ++row) {
        if (form.List1->item(row)->isSelected())
            categories << row;
    }
    EXPECT_EQ(categories, QList<int>({Amateur, 31}));
    const QList<QListWidgetItem*> satellites = form.List2->selectedItems();
    ASSERT_EQ(satellites.size(), 2); // the same satellite in both files
    EXPECT_EQ(satellites[0]->text(), "35932 SWISSCUBE               ");
    EXPECT_EQ(satellites[1]->text(), "35932 SWISSCUBE               ");
    EXPECT_EQ(form.Label1->text(), "Information displayed for 2 satellites");
    EXPECT_EQ(resultsWindow(), nullptr);
    // Returning hides the results window and empties its list.
    EXPECT_EQ(results->List1->count(), 0);

    // A satellite found far down a long list is scrolled into view.
    form.Text2->setText("25544");
    form.Command2_Click();
    ASSERT_EQ(resultsWindow()->List1->item(0)->text().left(11), "alldat.txt ");
    resultsWindow()->List1->item(0)->setSelected(true);
    QTest::mouseClick(resultsWindow()->Command1, Qt::LeftButton);
    ASSERT_EQ(form.List2->selectedItems().size(), 1);
    // In alldat.txt the ISS entry lies beyond row 200, so it must be scrolled to.
    EXPECT_GT(form.List2->row(form.List2->selectedItems()[0]), 200);
    EXPECT_TRUE(form.List2->viewport()->rect().contains(
        form.List2->visualItemRect(form.List2->selectedItems()[0])));

    // Nothing selected: no category, an empty list.
    form.Command2_Click();
    QTest::mouseClick(resultsWindow()->Command1, Qt::LeftButton);
    EXPECT_TRUE(form.List1->selectedItems().isEmpty());
    EXPECT_EQ(form.List2->count(), 0);
}
