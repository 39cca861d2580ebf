#include "SatelliteListRebuild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Category numbers passed to run and expected back in Result::rewritten.
constexpr int Amateur = 1;
constexpr int Weather = 30;

// The name line keeps its trailing blanks, and so does the row made from it in NewAmateur.
const QByteArray OneSet =
    "OSCAR 7 (AO-7)          \r\n"
    "1 07530U 74089B   18020.92882759 -.00000031  00000-0  83259-4 0  9990\r\n"
    "2 07530 101.6660 350.5859 0011799 260.7489 115.8236 12.53630761975916\r\n";
const QByteArray OldAmateur = "\r\r\namateur.txt - amateur radio\r\n14781 UO-11\r\n";
// The old row for 14781 is dropped; only satellites in the element file are listed.
const QByteArray NewAmateur =
    "\r\r\namateur.txt - amateur radio\r\n07530 OSCAR 7 (AO-7)          \r\n";

class SatelliteListRebuildTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QDir(temp.path()).mkpath("lists")); }

    QString path(const QString& name) const { return temp.filePath(name); }
    // A failed ASSERT_TRUE in this void helper returns only from the helper, so the test goes on
    // and also fails on content.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir temp;
};
} // namespace

TEST_F(SatelliteListRebuildTest, EachListKeepsItsTitleAndListsItsElementFile)
{
    const struct
    {
        const char* what;
        QByteArray oldList;  // "<missing>": none
        QByteArray elements; // "<missing>": none
        QByteArray newList;
        bool rewritten;
    } cases[] = {
        {"a list made anew under its title", OldAmateur, OneSet, NewAmateur, true},
        {"no list yet: an empty title", "<missing>", OneSet,
         "\r\r\n\r\n07530 OSCAR 7 (AO-7)          \r\n", true},
        {"the list it would write", NewAmateur, OneSet, NewAmateur, false},
        {"no satellite in the file: the list stays", OldAmateur,
         OneSet.mid(OneSet.indexOf('\n') + 1), OldAmateur, false},
        {"no element file: the list stays", OldAmateur, "<missing>", OldAmateur, false},
        {"a six-digit number copied in its letter form", OldAmateur,
         "NEW SAT                 \r\n"
         "1 A0123U 26123B   26335.00000000  .00001000  00000-0  10000-3 0  9991\r\n"
         "2 A0123  97.5000  10.0000 0010000  20.0000  30.0000 15.50000000   127\r\n",
         "\r\r\namateur.txt - amateur radio\r\nA0123 NEW SAT                 \r\n", true},
    };
    for (const auto& c : cases) {
        QFile::remove(path("lists/amateur.txt"));
        QFile::remove(path("amateur.tle"));
        if (c.oldList != "<missing>")
            write("lists/amateur.txt", c.oldList);
        if (c.elements != "<missing>")
            write("amateur.tle", c.elements);
        const SatelliteListRebuild::Result result =
            SatelliteListRebuild::run(path("lists"), {{Amateur, path("amateur.tle")}});
        // A missing file in these cases is not a failure; the list is simply left alone.
        EXPECT_FALSE(result.report.failed()) << c.what;
        EXPECT_EQ(read("lists/amateur.txt"), c.newList) << c.what;
        // A category counts as rewritten only when its list changed: writing identical bytes, or
        // leaving the list because no set was found, does not count.
        EXPECT_EQ(result.rewritten, c.rewritten ? QList<int>{Amateur} : QList<int>()) << c.what;
    }
}

// A directory stands where a file should be, first the amateur element file, then the amateur
// list. Amateur (1) is handled before weather (30) although weather comes first in the pairs, so
// the failure stops the run before weather.txt is written. The report must name the failing path.
TEST_F(SatelliteListRebuildTest, AFileThatCannotBeReadOrWrittenStopsTheRunThere)
{
    for (const char* inTheWay : {"amateur.tle", "lists/amateur.txt"}) {
        // Clears the directories left by the previous round before the files are made again.
        QDir(path("lists")).removeRecursively();
        QDir(path("amateur.tle")).removeRecursively();
        ASSERT_TRUE(QDir(temp.path()).mkpath("lists"));
        write("amateur.tle", OneSet);
        write("weather.tle", OneSet);
        QFile::remove(path(inTheWay));
        ASSERT_TRUE(QDir(temp.path()).mkpath(inTheWay));
        const CategoryRunReport report =
            SatelliteListRebuild::run(
                path("lists"), {{Weather, path("weather.tle")}, {Amateur, path("amateur.tle")}})
                .report;
        EXPECT_TRUE(report.failed()) << inTheWay;
        EXPECT_TRUE(report.message(QString()).contains(path(inTheWay)))
            << report.message(QString()).toStdString();
        EXPECT_EQ(read("lists/weather.txt"), "<missing>") << "rows come in catalogue order";
    }
}
