/*
 * Checks ScheduleStore, which keeps one RepeatingSchedule in an INI file under the group
 * RepeatingSchedule. save writes it, and load reads it back or returns nothing, with a reason in
 * an optional fault text. remove clears it. The written file is read with QSettings to pin down
 * the stored form, and single entries are rewritten as text through IniFile to feed load bad
 * values. Each test has its own temporary folder, in which the store's folders do not exist before
 * the first save.
 */
#include "ScheduleStore.h"

#include "IniFile.h"
#include "QStringPrinting.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Two of 32 files chosen, the TLE form, a folder with a comma and spaces, and a time with seconds;
// lastRun and retryAt are left unset.
RepeatingSchedule sample()
{
    RepeatingSchedule schedule;
    schedule.choices.selected = QList<bool>(32, false);
    schedule.choices.selected[1] = true;  // amateur.txt
    schedule.choices.selected[30] = true; // weather.txt
    schedule.choices.extension = FileExtension::Tle;
    schedule.choices.folder = QStringLiteral("/home/me/ciel, and more/");
    schedule.time = QTime(6, 30, 5);
    schedule.nextDate = QDate(2026, 1, 2);
    return schedule;
}
} // namespace

class ScheduleStoreTest : public ::testing::Test
{
protected:
    QString path() const { return temp.filePath("config/quorvel/quorvel.conf"); }

    QTemporaryDir temp;
};

TEST_F(ScheduleStoreTest, KeepsASchedulePlainlyInItsOwnFileAndRemovesIt)
{
    // A const store still saves, loads and removes.
    const ScheduleStore store(path());
    // Before any save there is no file, so load gives nothing.
    EXPECT_FALSE(store.load());
    store.remove();
    EXPECT_FALSE(QFile::exists(path())); // nothing to remove makes no file

    RepeatingSchedule schedule = sample();
    ASSERT_TRUE(store.save(schedule));
    // Files are stored by name, the format in lower case, the time as hh:mm:ss and the date in ISO
    // form; an unset lastRun writes no key at all.
    QSettings written(path(), QSettings::IniFormat);
    EXPECT_EQ(written.value("RepeatingSchedule/Files").toStringList(),
              QStringList({"amateur.txt", "weather.txt"}));
    EXPECT_EQ(written.value("RepeatingSchedule/Format").toString(), "tle");
    EXPECT_EQ(written.value("RepeatingSchedule/Time").toString(), "06:30:05");
    EXPECT_EQ(written.value("RepeatingSchedule/NextDate").toString(), "2026-01-02");
    EXPECT_FALSE(written.contains("RepeatingSchedule/LastRun"));

    // The clock's time of a run has milliseconds; they are kept too.
    for (const std::optional<QDateTime>& lastRun :
         {std::optional<QDateTime>(), std::optional(QDateTime(QDate(2026, 1, 1), QTime(6, 31))),
          std::optional(QDateTime(QDate(2026, 1, 1), QTime(6, 31, 5, 250)))}) {
        // Three cases: no last run, one on a whole minute, and one with 250 ms. Each must come
        // back equal, optional and all.
        schedule.lastRun = lastRun;
        ASSERT_TRUE(store.save(schedule));
        const std::optional<RepeatingSchedule> loaded = store.load();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->choices.selected, schedule.choices.selected);
        EXPECT_EQ(loaded->choices.extension, FileExtension::Tle);
        EXPECT_EQ(loaded->choices.folder, schedule.choices.folder);
        EXPECT_EQ(loaded->time, schedule.time);
        EXPECT_EQ(loaded->nextDate, schedule.nextDate);
        EXPECT_EQ(loaded->lastRun, lastRun);
    }
    // A try still to come is kept with its count, to the millisecond.
    schedule.retryAt = QDateTime(QDate(2026, 1, 1), QTime(6, 45, 5, 250));
    schedule.failedTries = 2;
    ASSERT_TRUE(store.save(schedule));
    const std::optional<RepeatingSchedule> retrying = store.load();
    ASSERT_TRUE(retrying);
    EXPECT_EQ(retrying->retryAt, schedule.retryAt);
    EXPECT_EQ(retrying->failedTries, 2);

    store.remove();
    EXPECT_FALSE(store.load());
    // After remove, no group is left in the file, though the file may remain.
    EXPECT_TRUE(QSettings(path(), QSettings::IniFormat).childGroups().isEmpty());
}

// Each case saves a sound schedule, then puts one bad value in one entry: a file name reaching out
// of the folder, no files, an upper-case format, a relative folder or one with "..", a tab or
// nothing, a time without seconds or past 23:59:59, a date not in ISO form, a count with no retry,
// or a non-numeric version.
TEST_F(ScheduleStoreTest, TakesUpNothingUnsound)
{
    const struct
    {
        const char* key;
        QVariant value;
    } cases[] = {
        {"Files", QStringList({"amateur.txt", "../../.bashrc"})},
        {"Files", QStringList()},
        {"Format", "TXT"},
        {"Folder", "tle/"},
        {"Folder", "/home/me/../../etc/"},
        {"Folder", "/home/me/\ttle/"},
        {"Folder", QString()},
        {"Time", "6:30"},
        {"Time", "24:00:00"},
        {"NextDate", "2/1/2026"},
        {"LastRun", "yesterday"},
        {"RetryAt", "soon"},
        {"FailedTries", "1"}, // without the try it counts
        {"Version", "one"},
    };
    const ScheduleStore store(path());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << '=' << c.value.toString().toStdString());
        ASSERT_TRUE(store.save(sample()));
        // Edited as text: QSettings would keep the file as it first read it, in this process.
        IniFile settings = IniFile::read(path());
        const QString key = QStringLiteral("RepeatingSchedule/") + c.key;
        // A list is written in the INI list form; every other value goes in as plain text.
        if (c.value.typeId() == QMetaType::QStringList)
            settings.setList(key, c.value.toStringList());
        else
            settings.setText(key, c.value.toString());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(settings.toText()) >= 0);
        file.close();
        QString fault;
        // A bad value must make load refuse the whole schedule, not keep the sound entries.
        EXPECT_FALSE(store.load(&fault));
        // The user is told which entry is wrong.
        EXPECT_TRUE(fault.contains(c.key)) << qPrintable(fault);
    }
}

// Each case overwrites the file with other bytes; load must refuse them and still leave the file's
// bytes as they were written.
TEST_F(ScheduleStoreTest, SaysWhyAStoredScheduleCannotBeTakenUpAndLeavesTheFile)
{
    const ScheduleStore store(path());
    ASSERT_TRUE(store.save(sample()));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const struct
    {
        const char* name;
        QByteArray content;
        const char* fault; // empty: nothing stored, and nothing to say
    } cases[] = {
        {"cut short", whole.left(whole.indexOf("Format")), "Format"},
        {"garbage", QByteArray("\x00\x01[Repeating\xff\nFiles==\n\n=\x02", 20),
         "no daily download"},
        {"a later version's", whole + "Version=7\n", "later version"},
        {"nothing stored", "\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        QString fault;
        EXPECT_FALSE(store.load(&fault));
        // An empty fault means nothing stored; fault.contains("") is always true, so the next
        // check only counts where a fault is expected.
        EXPECT_EQ(fault.isEmpty(), QByteArray(c.fault).isEmpty());
        EXPECT_TRUE(fault.contains(c.fault)) << qPrintable(fault);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.content);
        file.close();
    }
}

TEST_F(ScheduleStoreTest, AnEmptyPathKeepsNothing)
{
    // With no path there is nowhere to keep a schedule: save fails and load finds nothing.
    const ScheduleStore store{QString()};
    EXPECT_FALSE(store.save(sample()));
    EXPECT_FALSE(store.load());
}
