/*
 * Tests DataEditor over an index file and a data file that OstrelFixture writes into a temporary
 * folder. load reads the names, and names lists them in the user's locale order without regard to
 * case. update and remove refuse to work without a loaded list. A read-only folder still lets the
 * editor list names and show records, but a change is refused with a message naming the folder.
 * Parameterised suites cover the orderings and two ways of making the folder read-only.
 */
#include "ostrel/DataEditor.h"
#include "OstrelFixture.h"
#include "QStringPrinting.h"
#include "ReadOnlyFolder.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

using ostrel::DataEditor;

namespace {
// The names in the order they are written to the index, and the order names must return.
struct OrderCase
{
    const char* name;
    QStringList inIndex;
    QStringList listed;
};

class ListOrder : public OstrelFixture, public ::testing::WithParamInterface<OrderCase>
{
};

// Builds one index line per name, quoted and followed by ",1,1" and CR LF. For example, {"a"}
// gives "\"a\",1,1\r\n". Every entry gets the same two numbers because only the order is checked.
QByteArray indexOf(const QStringList& names)
{
    QByteArray index;
    for (const QString& name : names)
        index += '"' + name.toUtf8() + "\",1,1\r\n";
    return index;
}
} // namespace

TEST_P(ListOrder, IsAlphabeticalWithoutRegardToCase)
{
    // One short data record is enough, since every index entry points at the same numbers.
    writeDatabase(indexOf(GetParam().inIndex), "x\r\n");
    DataEditor editor(temp.path());
    QString whyNot;
    ASSERT_TRUE(editor.load(&whyNot)) << whyNot.toStdString();
    EXPECT_EQ(editor.names(), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListOrder,
    ::testing::Values(
        OrderCase{"Letters", {"zeta", "Alpha", "beta"}, {"Alpha", "beta", "zeta"}},
        // Names equal but for case keep their index order; duplicates stay.
        OrderCase{"CaseTiesAndDuplicates", {"b", "B", "a", "b", "A"}, {"a", "A", "b", "B", "b"}},
        OrderCase{"SatelliteEntries",
                  {"25544 ISS (ZARYA)", "07530 OSCAR 7 (AO-7)", " Hubble", "iss"},
                  {" Hubble", "07530 OSCAR 7 (AO-7)", "25544 ISS (ZARYA)", "iss"}},
        OrderCase{"Empty", {}, {}},
        // Accented letters stand with their base letters, whatever their case.
        OrderCase{
            "Accents",
            {"Zeta", "\xc3\x84rger", "\xc3\x89gypte", "Alpha", "eta", "Ende", "\xc3\xa4rger"},
            {"Alpha", "\xc3\x84rger", "\xc3\xa4rger", "\xc3\x89gypte", "Ende", "eta", "Zeta"}}),
    [](const auto& info) { return std::string(info.param.name); });

class DataEditorTest : public OstrelFixture
{
};

// Without a list read from the index there is nothing to rewrite the database from: an empty
// list must never empty the database.
TEST_F(DataEditorTest, WithoutAListNothingIsChanged)
{
    writeDatabase("\"A\",1,4\r\n", "aaa\r\n");
    DataEditor editor(temp.path());
    // The first pass covers an editor that was never loaded, the second one that was loaded and
    // then cleared. Neither may change the files.
    for (const bool listedFirst : {false, true}) {
        if (listedFirst) {
            QString whyNot;
            ASSERT_TRUE(editor.load(&whyNot));
            editor.clear();
        }
        // An update to index -1 and a removal of index 0 both fail when no list is held.
        EXPECT_FALSE(editor.update(-1, "").ok());
        EXPECT_FALSE(editor.remove(0).ok());
        EXPECT_TRUE(databaseIs("\"A\",1,4\r\n", "aaa\r\n"));
    }
}

// The order is the user's language's: Swedish puts "Ä" after "Z".
TEST_F(DataEditorTest, TheListFollowsTheUsersLanguage)
{
    writeDatabase("\"\xc3\x84rger\",1,1\r\n\"Zeta\",1,1\r\n\"Alpha\",1,1\r\n", "x\r\n");
    DataEditor editor(temp.path());
    QString whyNot;
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const bool loaded = editor.load(&whyNot);
    // The default locale is restored before asserting, so a failed load cannot leave Swedish in
    // place for later tests.
    QLocale::setDefault(before);
    ASSERT_TRUE(loaded) << whyNot.toStdString();
    EXPECT_EQ(editor.names(), QStringList({"Alpha", "Zeta", QString::fromUtf8("\xc3\x84rger")}));
}

namespace {
class ReadOnlyInstall : public OstrelFixture,
                        public ::testing::WithParamInterface<ReadOnlyFolder::Way>
{
};
} // namespace

// The editor lists and shows the notes of an installation the user cannot write, and says so
// on a change.
TEST_P(ReadOnlyInstall, ListsAndShowsTheNotesAndRefusesChanges)
{
    // The case is skipped, with ReadOnlyFolder's reason, when that way of making the folder
    // read-only cannot be set up here.
    if (const QString why = ReadOnlyFolder::unavailable(GetParam()); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    writeDatabase("\"zeta\",1,4\r\n\"Alpha\",6,4\r\n", "zzz\r\naaa\r\n");
    // Problems are collected as strings and returned from ReadOnlyFolder::run, so a single
    // comparison outside reports them all.
    const QStringList wrong = ReadOnlyFolder::run(GetParam(), temp.path(), [&] {
        QStringList found;
        DataEditor editor(temp.path());
        QString whyNot;
        if (!editor.load(&whyNot) || editor.names() != QStringList({"Alpha", "zeta"}))
            found << "the names are not listed: " + whyNot;
        else if (editor.record(0, &whyNot) != QString("aaa\r\n"))
            found << "the notes are not shown: " + whyNot;
        const QString refused = editor.update(0, "new").message();
        if (!refused.contains(QDir::toNativeSeparators(temp.path()) + " is read-only"))
            found << "the update says: " + refused;
        return found;
    });
    EXPECT_EQ(wrong, QStringList());
    EXPECT_TRUE(databaseIs("\"zeta\",1,4\r\n\"Alpha\",6,4\r\n", "zzz\r\naaa\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Ways, ReadOnlyInstall,
                         ::testing::Values(ReadOnlyFolder::Way::PermissionBits,
                                           ReadOnlyFolder::Way::AnotherUsersFolder),
                         [](const auto& info) {
                             // Gives the two instantiations readable names in the test output.
                             return info.param == ReadOnlyFolder::Way::PermissionBits
                                        ? std::string("PermissionBits")
                                        : std::string("AnotherUsersFolder");
                         });
