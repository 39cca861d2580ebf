/*
 * Exercises the folder chooser Form5, the Subfolders helpers, and the way Form1's Label6 opens a
 * chooser, all inside a QTemporaryDir. Form5Test holds a chooser built on an empty box, and openAt
 * replaces it with one built on a given path. Its helpers find tree items by their text and drive
 * them with real mouse clicks on the tree's viewport, while prompts records any message the
 * chooser shows. tree() snapshots the whole temporary folder so that a single check compares the
 * state on disk after a command, and makeTree builds the starting state in the same notation.
 */
#include "Form5.h"
#include "DriveList.h"
#include "FolderList.h"
#include "Form1.h"
#include "LabelButton.h"
#include "QuorvelFixture.h"
#include "Subfolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTest>

namespace {

// Every folder ("name/") and file below `root`, sorted, relative to it.
QStringList tree(const QString& root)
{
    QStringList entries;
    // Hidden entries are included so that a folder holding only a hidden folder, as in
    // DeleteHoldingAHiddenFolder, shows that content in the snapshot.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Folders get a trailing "/": a folder cur holding TLE/keep.txt gives "cur/", "cur/TLE/"
        // and "cur/TLE/keep.txt".
        entries << QDir(root).relativeFilePath(info.filePath()) + (info.isDir() ? "/" : "");
    }
    entries.sort();
    return entries;
}

// Entries ending in "/" are made as folders along with all their parents; any other entry is an
// empty file whose folder is made first, so "TLE/keep.txt" needs no separate "TLE/". A failed open
// ends only this helper, and the calling test goes on with the failure recorded.
void makeTree(const QString& root, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith('/')) {
            QDir(root).mkpath(entry);
        } else {
            QDir(root).mkpath(QFileInfo(entry).path());
            QFile file(root + "/" + entry);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
}

// The chooser as the main window opens it, from an empty box.
class Form5Test : public ::testing::Test
{
protected:
    QString folder(const QString& relative)
    {
        QDir(temp.path()).mkpath(relative);
        // Cleaned so the result compares equal to Dir1->path(), with no trailing or doubled
        // separator.
        return QDir::cleanPath(temp.filePath(relative));
    }

    // Shows a chooser made afresh for a box that holds `path`.
    void openAt(const QString& path)
    {
        // The new chooser is built before the old one held in made is destroyed, and chooser()
        // then refers to the new one.
        made = std::make_unique<Form5>(path, prompts);
        made->show();
    }

    QTreeWidgetItem* listed(const QString& name)
    {
        // Searches every level of the tree and returns null unless exactly one item has that text,
        // so an ambiguous name fails instead of picking one.
        const auto found = chooser().Dir1->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? found[0] : nullptr;
    }

    // The subfolders the folder list shows below its current folder.
    QStringList listedSubfolders()
    {
        QStringList names;
        QTreeWidgetItem* current = chooser().Dir1->currentItem();
        for (int i = 0; current && i < current->childCount(); ++i)
            names << current->child(i)->text(0);
        return names;
    }

    QPoint centreOf(QTreeWidgetItem* item) const
    {
        // visualItemRect gives viewport coordinates, which is why the clicks below go to the
        // viewport and not to Dir1.
        return chooser().Dir1->visualItemRect(item).center();
    }

    void highlight(QTreeWidgetItem* item)
    {
        QTest::mouseClick(chooser().Dir1->viewport(), Qt::LeftButton, {}, centreOf(item));
    }

    // A double click as the platform delivers it: a click, then the double click.
    void open(QTreeWidgetItem* item)
    {
        highlight(item);
        QTest::mouseDClick(chooser().Dir1->viewport(), Qt::LeftButton, {}, centreOf(item));
    }

    QTemporaryDir temp;
    ScriptedPrompts prompts;
    Form5& chooser() const { return *made; }

    // Declared after temp and prompts, so both exist when this chooser is built on an empty box,
    // and it is destroyed before them.
    std::unique_ptr<Form5> made = std::make_unique<Form5>(QString(), prompts);
};

TEST_F(Form5Test, IsAFixedBlackWindowWithNamedControls)
{
    chooser().show();
    // Blank, but not empty, which the title bar would fill with the program's name.
    EXPECT_TRUE(chooser().windowTitle().trimmed().isEmpty());
    EXPECT_FALSE(chooser().windowTitle().isEmpty());
    EXPECT_EQ(chooser().minimumSize(), chooser().maximumSize());
    EXPECT_FALSE(chooser().windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(chooser().palette().color(QPalette::Window), QColor(Qt::black));
    const auto text = [this](const char* name) {
        if (auto* label = chooser().findChild<LabelButton*>(name))
            return label->text();
        auto* box = chooser().findChild<QLineEdit*>(name);
        return box ? box->text() : QString("<none>");
    };
    // "&" marks the access key.
    EXPECT_EQ(text("Label1"), "&Set Selection");
    EXPECT_EQ(text("Label2"), "&Create Folder");
    EXPECT_EQ(text("Label3"), "&Delete Folder");
    // The new folder's box shows its name as a hint, with nothing to type over.
    EXPECT_EQ(text("Text1"), "");
    EXPECT_EQ(chooser().Text1->placeholderText(), "Name of new folder");
    // Text2, the delete box, holds that phrase as real text, unlike Text1.
    EXPECT_EQ(text("Text2"), "Name of new folder");
    EXPECT_NE(chooser().findChild<DriveList*>("Drive1"), nullptr);
    EXPECT_NE(chooser().findChild<FolderList*>("Dir1"), nullptr);
}

struct LoadCase
{
    const char* name;
    const char* boxText; // relative to the temporary folder; "" leaves the box empty
    // Whether Dir1 should end on the "data" folder; otherwise it stays where a chooser on an empty
    // box starts.
    bool moves;
};

// Google Test finds this overload by argument-dependent lookup, so failure messages print only the
// case name.
void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class Form5Load : public Form5Test, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(Form5Load, ShowsTheBoxFolderOnlyWhenItExists)
{
    const LoadCase& c = GetParam();
    folder("data/sub");
    makeTree(temp.path(), {"file.txt"});
    // Where the default chooser, opened on an empty box, starts; a box that cannot be used must
    // leave the new chooser at this same place.
    const QString before = chooser().Dir1->path();
    // An empty boxText passes no path at all, rather than a path built from the temporary folder.
    openAt(QString(c.boxText).isEmpty() ? QString() : temp.filePath(c.boxText));

    // "data" and "data/" both end on the folder without a trailing separator; a missing name, a
    // file and an empty box leave the folder where it was.
    EXPECT_EQ(chooser().Dir1->path(), c.moves ? temp.filePath("data") : before);
    EXPECT_EQ(chooser().Drive1->currentText(), QStorageInfo(chooser().Dir1->path()).rootPath());
}

// The last argument names each instance after its case, as in
// Cases/Form5Load.ShowsTheBoxFolderOnlyWhenItExists/TrailingSeparator, so the names must be valid
// test names with no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, Form5Load,
                         ::testing::Values(LoadCase{"Folder", "data", true},
                                           LoadCase{"TrailingSeparator", "data/", true},
                                           LoadCase{"Missing", "gone", false},
                                           LoadCase{"AFile", "file.txt", false},
                                           LoadCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form5Test, ListsTheChainDownToTheFolderAndItsSubfolders)
{
    folder("data/beta");
    folder("data/Alpha");
    folder("data/.hidden");
    openAt(temp.filePath("data"));

    // The hidden folder is left out of the listing.
    EXPECT_EQ(listedSubfolders(), QStringList({"Alpha", "beta"}));
    QTreeWidgetItem* top = chooser().Dir1->topLevelItem(0);
    ASSERT_NE(top, nullptr);
    // The chain starts at the volume's root and runs down through the temporary folder to "data",
    // the current item.
    EXPECT_EQ(top->text(0), QStorageInfo(temp.path()).rootPath());
    EXPECT_EQ(chooser().Dir1->currentItem()->text(0), "data");
    EXPECT_EQ(chooser().Dir1->currentItem()->parent()->text(0), QFileInfo(temp.path()).fileName());
}

TEST_F(Form5Test, OpeningAFolderMovesThereButHighlightingDoesNot)
{
    const QString data = folder("data");
    const QString sub = folder("data/sub");
    openAt(data);

    // A single click only makes the item current; the path stays on data until the item is opened.
    highlight(listed("sub"));
    EXPECT_EQ(chooser().Dir1->currentItem(), listed("sub"));
    EXPECT_EQ(chooser().Dir1->path(), data);

    open(listed("sub"));
    EXPECT_EQ(chooser().Dir1->path(), sub);
    EXPECT_TRUE(listedSubfolders().isEmpty());

    // Opening a folder higher up the chain moves back up and relists that folder's subfolders.
    open(listed("data")); // an entry of the chain above
    EXPECT_EQ(chooser().Dir1->path(), data);
    EXPECT_EQ(listedSubfolders(), QStringList({"sub"}));
}

TEST_F(Form5Test, ChoosingADriveShowsItsRootAndAVolumeThatCannotBeShownChangesNothing)
{
    const QString data = folder("data");
    openAt(data);

    // Emitted directly, with a path that names no mounted volume: the folder stays put and the
    // drive box goes back to data's root.
    emit chooser().Drive1->driveChosen(temp.filePath("not-mounted"));
    EXPECT_EQ(chooser().Dir1->path(), data);
    EXPECT_EQ(chooser().Drive1->currentText(), QStorageInfo(data).rootPath());

    emit chooser().Drive1->driveChosen(QDir::rootPath());
    EXPECT_EQ(chooser().Dir1->path(), QDir::rootPath());
}

// A separator is added only when the folder does not already end in one, and "\" counts as a
// separator as well as "/". An empty name still gets the separator, so "/data" and "" give
// "/data/".
TEST(SubfoldersTest, PathOfPutsOneSeparatorBetweenFolderAndName)
{
    const struct
    {
        const char* folder;
        const char* name;
        const char* path;
    } cases[] = {
        {"/", "TLE", "/TLE"},       {"/data", "TLE", "/data/TLE"}, {"/data/", "TLE", "/data/TLE"},
        {"C:\\", "TLE", "C:\\TLE"}, {"/data", "", "/data/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Subfolders::pathOf(c.folder, c.name), c.path) << c.folder << " " << c.name;
}

TEST(SubfoldersTest, CreatesInAFolderGivenWithItsSeparator)
{
    QTemporaryDir temp;
    Subfolders::create(temp.path() + "/", "TLE");
    EXPECT_EQ(tree(temp.path()), QStringList({"TLE/"}));
}

struct FolderEditCase
{
    const char* name;
    bool create;                // "Create Folder", else "Delete Folder"
    QStringList before;         // below the current folder "cur"
    const char* typedName;      // nullptr leaves the name box as it starts
    QStringList after;          // below the temporary folder
    const char* says = nullptr; // the message shown, "{cur}" for the current folder
};

void PrintTo(const FolderEditCase& c, std::ostream* os)
{
    *os << c.name;
}

class Form5FolderEdit : public Form5Test, public ::testing::WithParamInterface<FolderEditCase>
{
};

TEST_P(Form5FolderEdit, ChangesOnlyWhatItMayAndRereadsTheList)
{
    const FolderEditCase& c = GetParam();
    const QString current = folder("cur");
    makeTree(current, c.before);
    openAt(current);
    // Create reads Text1 and Delete reads Text2; a null typedName leaves the chosen box with its
    // starting text.
    QLineEdit* nameBox = c.create ? chooser().Text1 : chooser().Text2;
    if (c.typedName)
        nameBox->setText(c.typedName);

    QTest::mouseClick(c.create ? chooser().Label2 : chooser().Label3, Qt::LeftButton);

    // The whole temporary folder is compared, so a folder made or removed anywhere else fails the
    // test.
    EXPECT_EQ(tree(temp.path()), c.after);
    EXPECT_EQ(chooser().Dir1->path(), current);
    // The list must be reread from disk after the command, so it matches the folders now in cur.
    EXPECT_EQ(listedSubfolders(), QDir(current).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
    if (!c.says) {
        EXPECT_TRUE(prompts.shown.isEmpty());
        return;
    }
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, QString(c.says).replace("{cur}", current));
}

// Creating TLE beside old adds it. Creating an existing TLE keeps its file and says nothing. An
// empty name, the untouched box or "new/TLE" creates nothing and says nothing. Deleting an empty
// folder removes it. A folder holding a file, or only a hidden folder, stays and is reported. A
// missing name or an empty name deletes nothing, and the empty name leaves cur itself in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, Form5FolderEdit,
    ::testing::Values(
        // The box starts empty, showing its hint: no name, no folder.
        FolderEditCase{"CreateWithTheBoxAsItStarts", true, {}, nullptr, {"cur/"}},
        FolderEditCase{"Create", true, {"old/"}, "TLE", {"cur/", "cur/TLE/", "cur/old/"}},
        FolderEditCase{"CreateExisting",
                       true,
                       {"TLE/keep.txt"},
                       "TLE",
                       {"cur/", "cur/TLE/", "cur/TLE/keep.txt"}},
        FolderEditCase{"CreateEmptyName", true, {}, "", {"cur/"}},
        FolderEditCase{"CreateTwoLevels", true, {}, "new/TLE", {"cur/"}},
        FolderEditCase{"DeleteEmpty", false, {"old/", "TLE/"}, "old", {"cur/", "cur/TLE/"}},
        FolderEditCase{"DeleteNotEmpty",
                       false,
                       {"full/keep.txt"},
                       "full",
                       {"cur/", "cur/full/", "cur/full/keep.txt"},
                       "The folder {cur}/full was not deleted, as it is not empty: only an empty "
                       "folder can be deleted."},
        FolderEditCase{"DeleteHoldingAHiddenFolder",
                       false,
                       {"full/.hidden/"},
                       "full",
                       {"cur/", "cur/full/", "cur/full/.hidden/"},
                       "The folder {cur}/full was not deleted, as it is not empty: only an empty "
                       "folder can be deleted."},
        FolderEditCase{"DeleteMissing", false, {"other/"}, "gone", {"cur/", "cur/other/"}},
        FolderEditCase{"DeleteEmptyNameKeepsTheCurrentFolder", false, {}, "", {"cur/"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Enter in a name box presses the label beside it.
TEST_F(Form5Test, EnterInANameBoxDoesItsLabelsCommand)
{
    // Return in the create box creates the folder and Enter in the delete box deletes it, so both
    // keys are covered; the chooser stays visible after a delete.
    const QString current = folder("cur");
    openAt(current);
    chooser().Text1->setFocus();
    QTest::keyClicks(chooser().Text1, "TLE");
    QTest::keyClick(chooser().Text1, Qt::Key_Return);
    EXPECT_EQ(tree(temp.path()), QStringList({"cur/", "cur/TLE/"}));
    EXPECT_EQ(listedSubfolders(), QStringList({"TLE"}));

    chooser().Text2->setText("TLE");
    QTest::keyClick(chooser().Text2, Qt::Key_Enter);
    EXPECT_EQ(tree(temp.path()), QStringList({"cur/"}));
    EXPECT_TRUE(chooser().isVisible());
}

TEST_F(Form5Test, SetSelectionReportsTheFolderAndHidesKeepingIt)
{
    const QString sub = folder("data/sub");
    openAt(temp.filePath("data"));
    open(listed("sub"));
    QSignalSpy chosen(&chooser(), &Form5::folderChosen);

    QTest::mouseClick(chooser().Label1, Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toString(), sub);
    EXPECT_FALSE(chooser().isVisible());

    // Shown again it keeps its folder.
    chooser().show();
    EXPECT_EQ(chooser().Dir1->path(), sub);
    QTest::mouseClick(chooser().Label1, Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[1][0].toString(), sub);
    EXPECT_FALSE(chooser().isVisible());
}

class Form1ChooserTest : public QuorvelFixture
{
};

TEST_F(Form1ChooserTest, ClickToSelectOpensOneChooserOnTheTargetFolder)
{
    Form1 form(services, downloads());
    form.show();
    QDir(temp.path()).mkpath("target/sub");
    // The folder box ends in "/", but the chooser opens on target without it.
    form.Text3->setText(temp.filePath("target/"));

    QTest::mouseClick(form.Label6, Qt::LeftButton);
    auto* chooser = form.findChild<Form5*>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(chooser->isModal());
    EXPECT_EQ(chooser->Dir1->path(), temp.filePath("target"));

    // Set Selection writes the chosen folder into Text3 without the trailing "/". The second click
    // on Label6 shows the same chooser again instead of making another, as the count of Form5
    // children confirms.
    QTest::mouseClick(chooser->Label1, Qt::LeftButton);
    QTest::mouseClick(form.Label6, Qt::LeftButton);
    EXPECT_EQ(form.findChildren<Form5*>().size(), 1);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(form.Text3->text(), temp.filePath("target"));
}

} // namespace
