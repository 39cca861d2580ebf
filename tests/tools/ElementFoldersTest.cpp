/*
 * Tests how ElementFolders lists the folders to search for element files and how it chooses among
 * the copies of one file. The first test builds a separate temporary tree for each case, sets the
 * sky-chart install folder in in-memory settings, writes a schedule file and compares ofQuorvel's
 * folder list with the expected one. The second gives three folders copies of one file with chosen
 * modification times and checks which copy newestCopy returns and how many copies it counted.
 */
#include "picker/ElementFolders.h"
#include "EllReg.h"
#include "FakeServices.h"
#include "QStringPrinting.h"
#include "ScheduleStore.h"
#include "ScopedHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using picker::ElementFolders;

namespace {
// In folder texts "@" stands for the test's folder.
QString expand(const QTemporaryDir& temp, QString text)
{
    // text is a copy, so replacing every "@" leaves the case's own string alone; "@/ciel" becomes
    // the temporary path followed by "/ciel".
    return text.replace('@', temp.path());
}

// Saves a complete schedule whose downloads go into folder, with one file chosen, a time and a
// next date; a failed save fails the test.
void saveDailyDownload(const QString& scheduleFile, const QString& folder)
{
    RepeatingSchedule daily;
    daily.choices.selected = QList<bool>(32, false);
    daily.choices.selected[1] = true;
    daily.choices.folder = folder;
    daily.time = QTime(6, 30);
    daily.nextDate = QDate(2026, 1, 2);
    ASSERT_TRUE(ScheduleStore(scheduleFile).save(daily));
}
} // namespace

// Where quorvel's downloads go, as its settings say, then the tools' own folder; one folder
// under two names is looked in once.
TEST(ElementFolders, AreWhereQuorvelDownloadsThenTheToolsOwnFolder)
{
    const struct
    {
        const char* what;
        const char* install; // "" for no sky-chart program
        const char* daily;   // "" for no daily download, "!" for a file quorvel cannot take up
        QStringList folders;
    } cases[] = {
        {"nothing set: the home folder", "", "", {"@/home", "@/own"}},
        {"the sky-chart program's folder", "@/ciel", "", {"@/ciel/cat/satellites", "@/own"}},
        {"and a daily download elsewhere",
         "@/ciel",
         "@/daily/",
         {"@/ciel/cat/satellites", "@/daily", "@/own"}},
        {"a daily download into the sky-chart folder",
         "@/ciel",
         "@/ciel",
         {"@/ciel/cat/satellites", "@/own"}},
        {"a daily download through a link to it",
         "@/ciel",
         "@/link/satellites",
         {"@/ciel/cat/satellites", "@/own"}},
        {"a daily download into the home folder", "", "@/home", {"@/home", "@/own"}},
        {"a daily download quorvel cannot take up",
         "@/ciel",
         "!",
         {"@/ciel/cat/satellites", "@/own"}},
    };
    for (const auto& c : cases) {
        QTemporaryDir temp;
        // Every case gets all four folders, even those it does not name, so only the settings and
        // the schedule set the cases apart.
        for (const char* folder : {"home", "own", "ciel/cat/satellites", "daily"})
            ASSERT_TRUE(QDir(temp.path()).mkpath(folder));
        // The link points at ciel/cat, so "@/link/satellites" names the sky-chart satellites
        // folder a second way.
        ASSERT_TRUE(QFile::link(temp.filePath("ciel/cat"), temp.filePath("link")));
        // HOME points into the test's folder, so the case with nothing set expects "@/home" first.
        const ScopedHome home(temp.filePath("home"));
        MemorySettingsStore settings;
        if (*c.install)
            settings.setString(EllReg::SkyChartKey, EllReg::InstallDirValue,
                               expand(temp, c.install));
        const QString scheduleFile = temp.filePath("config/quorvel.conf");
        if (QByteArray(c.daily) == "!") {
            // Its folder readable, but no time nor format: quorvel downloads nothing by it.
            ASSERT_TRUE(QDir().mkpath(temp.filePath("config")));
            QFile damaged(scheduleFile);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            // The real path is written here, not "@", because these bytes go straight into the
            // file.
            damaged.write("[RepeatingSchedule]\nFiles=amateur.txt\nFolder=" +
                          temp.filePath("daily").toUtf8() + "\n");
        } else if (*c.daily) {
            saveDailyDownload(scheduleFile, expand(temp, c.daily));
        }

        QStringList expected;
        for (const QString& folder : c.folders)
            expected << expand(temp, folder);
        // The whole list is compared, so the order and the absence of duplicates are checked too.
        EXPECT_EQ(ElementFolders::ofQuorvel(settings, scheduleFile, temp.filePath("own")).folders(),
                  expected)
            << c.what;
    }
}

// Of the copies of a file, the one changed last is read, and on a tie the earlier folder's.
TEST(ElementFolders, TheNewestCopyIsRead)
{
    // A fixed UTC instant from which every copy's age is subtracted, so the times compare exactly,
    // whatever the clock says.
    const QDateTime noon(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    const struct
    {
        const char* what;
        QList<int> minutesOld; // per folder a, b, c: the copy's age, or -1 for none
        const char* folder;    // "" for none
        int copies;
    } cases[] = {
        {"in one folder only", {-1, 30, -1}, "b", 1},
        {"the newer of two", {60, -1, 5}, "c", 2},
        {"the newest of three, in the middle", {60, 1, 5}, "b", 3},
        {"a tie goes to the earlier folder", {10, 10, 10}, "a", 3},
        {"in none", {-1, -1, -1}, "", 0},
    };
    for (const auto& c : cases) {
        QTemporaryDir temp;
        QStringList folders;
        for (int k = 0; k < 3; ++k) {
            // Folders a, b and c are handed over in that order, and that order decides ties.
            const QString folder = temp.filePath(QString(QChar('a' + k)));
            folders << folder;
            ASSERT_TRUE(QDir().mkpath(folder));
            if (c.minutesOld[k] < 0)
                continue;
            QFile copy(folder + "/amateur.tle");
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            // Minutes become seconds: a copy 30 minutes old is given 11:30 UTC.
            ASSERT_TRUE(copy.setFileTime(noon.addSecs(-60 * c.minutesOld[k]),
                                         QFileDevice::FileModificationTime));
        }
        const std::optional<ElementFolders::Copy> copy =
            ElementFolders(folders).newestCopy("amateur.tle");
        if (!*c.folder) {
            EXPECT_FALSE(copy) << c.what;
            continue;
        }
        ASSERT_TRUE(copy) << c.what;
        EXPECT_EQ(copy->folder, temp.filePath(c.folder)) << c.what;
        EXPECT_EQ(copy->path, temp.filePath(QString(c.folder) + "/amateur.tle")) << c.what;
        // copies counts every folder that holds the file, not only the one read.
        EXPECT_EQ(copy->copies, c.copies) << c.what;
    }
}
