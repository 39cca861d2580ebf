#include "CategoryCatalogue.h"
#include "EllReg.h"
#include "FakeServices.h"
#include "QStringPrinting.h"
#include "SatelliteList.h"
#include "SearchCategoryFiles.h"
#include "TextLines.h"
#include "ToolFolder.h"
#include "mervane/Form1.h"
#include "mervane/TitleTransfer.h"
#include "picker/Form1.h"

#include <QPushButton>
#include <gtest/gtest.h>

using mervane::TitleTransfer;

namespace {
QList<int> toolRows()
{
    QList<int> rows;
    for (int k = 0; k < TitleTransfer::CategoryCount; ++k)
        rows << TitleTransfer::FirstCategory + k;
    return rows;
}

// The satellites of a sample category file, read set by set: the catalog number from line 2,
// a blank and the name line, names led by a digit ("2015-049G") included.
QStringList satellitesOf(int row)
{
    const std::optional<QStringList> lines = TextLines::readFile(
        QStringLiteral(QUORVEL_TEST_DATA "/tle/") + CategoryCatalogue::textFileName(row));
    EXPECT_TRUE(lines) << row;
    QStringList satellites;
    for (qsizetype set = 0; lines && set + 2 < lines->size(); set += 3)
        satellites << lines->at(set + 2).mid(2, 5) + ' ' + lines->at(set);
    return satellites;
}

// The title an installed list file stands under: its line after the two empty ones.
QString installedTitle(int row)
{
    const std::optional<QStringList> lines = TextLines::readFile(
        QStringLiteral(QUORVEL_SATELLITE_LISTS "/") + CategoryCatalogue::textFileName(row));
    return lines ? lines->value(2) : QString("<missing>");
}
} // namespace

// The sample category files saved as ".tle" files beside the installed satellite lists, then
// "Pick", "Show Titles" and "Transfer Titles" in the two windows, as a user would; "Pick" twice,
// as a user unsure whether the first took.
class PipelineTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new ToolFolder;
        folder->saveSampleElementFiles();
        folder->installLists();

        ScriptedPrompts prompts;
        picker::Form1 picker(folder->elementFolders(), folder->programFolder(), prompts);
        picker.show();
        picker.Command1->click();
        picker.Command1->click();
        mervane::Form1 mervane(folder->programFolder(), prompts);
        mervane.show();
        mervane.Command1->click();
        mervane.Command2->click();
        for (const ScriptedPrompts::Shown& shown : std::as_const(prompts.shown))
            told << shown.text;
    }
    static void TearDownTestSuite() { delete folder; }

    static QString listFolder() { return folder->path(CategoryCatalogue::ListFolder); }

    static ToolFolder* folder;
    static QStringList told;
};

ToolFolder* PipelineTest::folder = nullptr;
QStringList PipelineTest::told;

TEST_F(PipelineTest, QuorvelListsEachCategorysSatellitesUnderItsTitle)
{
    int total = 0;
    for (const int row : toolRows()) {
        QList<bool> selected(CategoryCatalogue::RowCount, false);
        selected[row] = true;
        const SatelliteList list = SatelliteList::ofCategories(selected, listFolder());
        const QStringList satellites = satellitesOf(row);
        EXPECT_EQ(list.entries, QStringList{installedTitle(row)} + satellites)
            << CategoryCatalogue::textFileName(row).toStdString();
        EXPECT_EQ(list.satellites, satellites.size());
        total += satellites.size();
    }
    QList<bool> all(CategoryCatalogue::RowCount, true);
    all[CategoryCatalogue::CombinedRow] = false;
    EXPECT_EQ(SatelliteList::ofCategories(all, listFolder()).satellites, total);
    EXPECT_GT(total, 1000);
    // Every set of the file, the one named "2015-049G" among them.
    QList<bool> amateur(CategoryCatalogue::RowCount, false);
    amateur[1] = true;
    EXPECT_EQ(SatelliteList::ofCategories(amateur, listFolder()).satellites, 114);
}

TEST_F(PipelineTest, QuorvelsSearchFindsExactlyTheListedSatellites)
{
    for (const QString text : {"25544", "noaa", "oscar", "(", "2015-049G"}) {
        QStringList expected;
        for (const int row : toolRows()) {
            for (const QString& line : QStringList{installedTitle(row)} + satellitesOf(row)) {
                if (line.contains(text, Qt::CaseInsensitive))
                    expected << CategoryCatalogue::textFileName(row) + ' ' + line;
            }
        }
        QStringList found;
        for (const SearchHit& hit : SearchCategoryFiles(text, listFolder()))
            found << hit.text;
        EXPECT_EQ(found, expected) << text.toStdString();
    }
}

TEST_F(PipelineTest, LeavesNoPickFileAndNamesTheCategoriesWithoutSatellites)
{
    for (const int row : toolRows())
        EXPECT_FALSE(folder->exists(CategoryCatalogue::pickFileName(row)));
    // The transfer leaves the combined file's pick file; it holds each satellite once.
    const std::optional<QStringList> combined = TextLines::readFile(
        folder->path(CategoryCatalogue::pickFileName(CategoryCatalogue::CombinedRow)));
    ASSERT_TRUE(combined);
    EXPECT_EQ(*combined, satellitesOf(CategoryCatalogue::CombinedRow));
    // Only the transfer speaks: every category file is there, but the empty ones give no pick
    // file, so their lists stay as they were.
    ASSERT_EQ(told.size(), 1) << told.join("\n---\n").toStdString();
    EXPECT_TRUE(told[0].contains("globalstar2.tle, gorizont2.tle, intelsat2.tle"))
        << told[0].toStdString();
}

// A user of the package: quorvel downloaded into the sky-chart program's satellite folder, and
// the tools' own folder holds no element file. "Pick" finds the files there and says so, and the
// title transfer makes the lists of them.
TEST(DownloadFolderPipelineTest, PickerAndMervaneTakeTheFilesWhereQuorvelSavedThem)
{
    ToolFolder skyChart;
    skyChart.saveSampleElementFiles("cat/satellites/");
    MemorySettingsStore settings;
    settings.setString(EllReg::SkyChartKey, EllReg::InstallDirValue,
                       skyChart.programFolder().path());
    ToolFolder own;
    own.installLists();

    ScriptedPrompts prompts;
    picker::Form1 picker(
        picker::ElementFolders::ofQuorvel(settings, QString(), own.programFolder().path()),
        own.programFolder(), prompts);
    picker.show();
    picker.Command1->click();
    mervane::Form1 mervane(own.programFolder(), prompts);
    mervane.show();
    mervane.Command1->click();
    mervane.Command2->click();

    ASSERT_EQ(prompts.shown.size(), 2);
    const QString& picked = prompts.shown[0].text;
    EXPECT_TRUE(picked.startsWith("Pick files written: alldat2.tle, amateur2.tle, education2.tle"))
        << qPrintable(picked);
    EXPECT_TRUE(picked.endsWith("\n\nRead from " + skyChart.path("cat/satellites") +
                                ": alldat.tle, amateur.tle, education.tle, engineering.tle, "
                                "geo.tle, geodetic.tle, globalstar.tle, glo-ops.tle, goes.tle, "
                                "gorizont.tle, gps-ops.tle, intelsat.tle, iridium.tle, "
                                "military.tle, molniya.tle, musson.tle, nnss.tle, noaa.tle, "
                                "orbcomm.tle, other.tle, other-comm.tle, radar.tle, raduga.tle, "
                                "resource.tle, sarsat.tle, science.tle, stations.tle, tdrss.tle, "
                                "tle-new.tle, visual.tle, weather.tle, x-comm.tle."))
        << qPrintable(picked);
    for (const int row : toolRows()) {
        EXPECT_FALSE(own.exists(CategoryCatalogue::elementFileName(row)));
        QList<bool> selected(CategoryCatalogue::RowCount, false);
        selected[row] = true;
        EXPECT_EQ(
            SatelliteList::ofCategories(selected, own.path(CategoryCatalogue::ListFolder)).entries,
            QStringList{installedTitle(row)} + satellitesOf(row))
            << CategoryCatalogue::textFileName(row).toStdString();
    }
}

// The lists the program is installed with list every set of their category's sample file, read
// set by set, under a title naming the category's file (which the breakdown looks for).
TEST(InstalledListsTest, EachListsEverySetOfItsElementFileUnderItsTitle)
{
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        const QString name = CategoryCatalogue::textFileName(row);
        const std::optional<QByteArray> installed =
            TextLines::readBytes(QStringLiteral(QUORVEL_SATELLITE_LISTS "/") + name);
        ASSERT_TRUE(installed) << name.toStdString();
        const QString title = installedTitle(row);
        EXPECT_TRUE(title.startsWith(name + " - ")) << title.toStdString();
        EXPECT_EQ(*installed, "\r\r\n" + TextLines::encode(QStringList{title} + satellitesOf(row)))
            << name.toStdString();
    }
}
