/*
 * Checks ArmingCheck, which reads a typed date and time against a fixed now and yields a fault,
 * the moment it fires, a message, the day it took, and a confirmation. Case tables cover which
 * entries are accepted and the order in which faults are judged, and the folder rules that apply
 * only to a daily schedule. Further tests check the message wording, including per-locale forms
 * under ScopedLanguage, and the confirmation where clocks skip an hour or a date reads two ways.
 */
#include "ArmingCheck.h"
#include "QStringPrinting.h"
#include "ScopedLanguage.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {
// Half a second into 12:00:00 on 1 January 2026.
const QDateTime Now(QDate(2026, 1, 1), QTime(12, 0, 0, 500));
// A full path ending in a separator, accepted for both one-off and daily schedules.
const QString Folder = QStringLiteral("/data/tle/");
} // namespace

TEST(ArmingCheckTest, AcceptsOnlyEntriesThatCanStillFire)
{
    using Fault = ArmingCheck::Fault;
    // moment is compared only when fault is None.
    const struct
    {
        const char* date;
        const char* time;
        QString folder;
        bool fileSelected;
        Fault fault;
        // With now at 12:00:00.500, 12:00:00 is still accepted while 11:59:59 has passed, so the
        // check goes by whole seconds. A missing entry outranks a bad format ("" with "nonsense"),
        // and a bad date outranks a bad time ("tomorrow" with "nonsense"). Dates read day first,
        // so 2/1/2026 is 2 January, and seconds need two digits.
        QDateTime moment; // when accepted
    } cases[] = {
        {"1/1/2026", "12:00:05", Folder, true, Fault::None, QDateTime(Now.date(), QTime(12, 0, 5))},
        {"today", "12:30", Folder, true, Fault::None, QDateTime(Now.date(), QTime(12, 30))},
        {"2/1/2026", "0:00", Folder, true, Fault::None, QDateTime(QDate(2026, 1, 2), QTime(0, 0))},
        // The second the clock shows still fires, at the next tick.
        {"1/1/2026", "12:00:00", Folder, true, Fault::None, QDateTime(Now.date(), QTime(12, 0))},
        {"1/1/2026", "11:59:59", Folder, true, Fault::Passed, {}},
        {"1/1/2026", "11:59", Folder, true, Fault::Passed, {}},
        {"31/12/2025", "23:00:00", Folder, true, Fault::Passed, {}},
        {"", "12:00:05", Folder, true, Fault::MissingEntry, {}},
        {"1/1/2026", "", Folder, true, Fault::MissingEntry, {}},
        {"1/1/2026", "12:00:05", QString(), true, Fault::MissingEntry, {}},
        {"1/1/2026", "12:00:05", Folder, false, Fault::MissingEntry, {}},
        {"", "nonsense", Folder, true, Fault::MissingEntry, {}},
        {"31/2/2026", "12:00:05", Folder, true, Fault::BadDate, {}},
        {"2026-01-02", "12:00:05", Folder, true, Fault::BadDate, {}},
        {"tomorrow", "nonsense", Folder, true, Fault::BadDate, {}},
        {"1/1/2026", "12:00:5", Folder, true, Fault::BadTime, {}},
        {"1/1/2026", "25:00", Folder, true, Fault::BadTime, {}},
    };
    for (const auto& c : cases) {
        // Quotes the date and time, so a failing row can be found.
        SCOPED_TRACE(testing::Message() << '"' << c.date << "\" \"" << c.time << '"');
        const ArmingCheck check(c.date, c.time, c.folder, c.fileSelected, Now);
        EXPECT_EQ(check.fault(), c.fault);
        if (c.fault == Fault::None) {
            EXPECT_EQ(check.moment(), c.moment);
        }
    }
}

TEST(ArmingCheckTest, ADailyDownloadNeedsAFolderThatCanBeKept)
{
    using Fault = ArmingCheck::Fault;
    const struct
    {
        QString folder;
        Fault fault;
    } cases[] = {
        {Folder, Fault::None},
        {"/data/tle", Fault::None},
        {"tle/", Fault::FolderNotFull},
        {"/data/../etc/", Fault::FolderNotFull},
        {"/data/tle\n/", Fault::FolderNotFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        // With the daily flag set, a relative folder, a path through .. or one holding a line end
        // is refused; a missing trailing separator is accepted.
        EXPECT_EQ(ArmingCheck("1/1/2026", "13:00", c.folder, true, Now, true).fault(), c.fault);
        // Once only, the folder is the download's to judge, as before.
        EXPECT_EQ(ArmingCheck("1/1/2026", "13:00", c.folder, true, Now).fault(), Fault::None);
    }
    const QString message = ArmingCheck("1/1/2026", "13:00", "tle/", true, Now, true).message();
    EXPECT_TRUE(message.contains("\"tle/\"")) << qPrintable(message);
}

TEST(ArmingCheckTest, MessagesSayWhatIsWrong)
{
    EXPECT_EQ(ArmingCheck("", "", Folder, true, Now).message(),
              "You either have not selected a file to download or one of the text boxes does "
              "not have a value in it");
    const QString badDate = ArmingCheck("31/2/2026", "12:00:05", Folder, true, Now).message();
    EXPECT_TRUE(badDate.contains("\"31/2/2026\"")) << qPrintable(badDate);
    EXPECT_TRUE(badDate.contains("day/month/year")) << qPrintable(badDate);
    const QString badTime = ArmingCheck("1/1/2026", "12.05", Folder, true, Now).message();
    EXPECT_TRUE(badTime.contains("\"12.05\"")) << qPrintable(badTime);
    EXPECT_TRUE(badTime.contains("hours:minutes")) << qPrintable(badTime);
    // The passed message states now to the whole second, dropping the half second.
    const QString passed = ArmingCheck("1/1/2026", "11:00", Folder, true, Now).message();
    EXPECT_TRUE(passed.contains("already passed")) << qPrintable(passed);
    EXPECT_TRUE(passed.contains("12:00:00 on 1/1/2026")) << qPrintable(passed);
    EXPECT_TRUE(ArmingCheck("1/1/2026", "13:00", Folder, true, Now).message().isEmpty());
}

// On the night the clocks go forward the time set may never show: the confirmation says when
// the download really runs.
TEST(ArmingCheckTest, TheConfirmationSaysWhenARunTheClocksSkipReallyComes)
{
    // The test needs the system's time zone data and stops here without it.
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    const QDateTime now(QDate(2026, 3, 28), QTime(12, 0), berlin);
    // On 29 March 2026 Berlin's clocks jump from 02:00 to 03:00, so 2:30 never shows and the run
    // comes at 03:00:00, as the confirmation says; 3:30 exists, and its confirmation quotes the
    // texts as typed.
    const ArmingCheck skipped("29/3/2026", "2:30", Folder, true, now);
    ASSERT_EQ(skipped.fault(), ArmingCheck::Fault::None);
    EXPECT_EQ(skipped.confirmation(false),
              "You have set this program to download the selected files at: 03:00:00 (the "
              "clocks skip 02:30:00 that night) on 29/3/2026. The program will only download if "
              "it is running, either maximised or from the system tray.");
    EXPECT_EQ(ArmingCheck("29/3/2026", "3:30", Folder, true, now).confirmation(false),
              ArmingCheck::confirmation("3:30", "29/3/2026"));
}

TEST(ArmingCheckTest, TheConfirmationQuotesTheTextsAsTyped)
{
    // The static form quotes both texts unchanged, zero padding included; the third argument adds
    // the every-day clause.
    EXPECT_EQ(ArmingCheck::confirmation("10:30", "05/03/2004"),
              "You have set this program to download the selected files at: 10:30 on "
              "05/03/2004. The program will only download if it is running, either maximised "
              "or from the system tray.");
    EXPECT_EQ(ArmingCheck::confirmation("10:30", "05/03/2004", true),
              "You have set this program to download the selected files at: 10:30 on "
              "05/03/2004, and again at that time every day after that. The program will only "
              "download if it is running, either maximised or from the system tray.");
}

// Where the month comes first, 3/4/2026 is 4 March, and the confirmation names the month; the
// word for today is confirmed as the date it stands for.
TEST(ArmingCheckTest, TheConfirmationNamesTheDateATextWasTakenFor)
{
    // Under en_US, 3/4/2026 is taken month first as 4 March; since a day-first reading would also
    // be a date, the confirmation spells the date out. 12/14/2026 has only one reading and is
    // quoted as typed. "Today" is accepted with a capital and confirmed as 1/1/2026.
    const ScopedLanguage american(QStringLiteral("en_US"));
    const ArmingCheck twoWays("3/4/2026", "12:30", Folder, true, Now);
    ASSERT_EQ(twoWays.fault(), ArmingCheck::Fault::None);
    EXPECT_EQ(twoWays.day(), QDate(2026, 3, 4));
    EXPECT_EQ(twoWays.confirmation(false),
              ArmingCheck::confirmation("12:30", "Wednesday, March 4, 2026"));
    // Read one way only: as typed.
    EXPECT_EQ(ArmingCheck("12/14/2026", "12:30", Folder, true, Now).confirmation(false),
              ArmingCheck::confirmation("12:30", "12/14/2026"));
    EXPECT_EQ(ArmingCheck("Today", "12:30", Folder, true, Now).confirmation(true),
              ArmingCheck::confirmation("12:30", "1/1/2026", true));
}

TEST(ArmingCheckTest, ABadDateIsToldWithTheFormsAndTheWordOfThePersonsLanguage)
{
    const struct
    {
        const char* locale;
        QStringList told;
    } cases[] = {
        {"C", {"day/month/year", "5/3/2004", "today"}},
        {"de_DE", {"31.2.2026", "05.03.2004", "5/3/2004", "heute"}},
        {"fr_FR", {"31.2.2026", "05/03/2004", "aujourd\u2019hui"}},
    };
    // The message for 31.2.2026 must quote it, give example dates in the forms checked for that
    // locale, and name the locale's word for today; under C only the day/month/year pattern,
    // 5/3/2004 and "today" are checked.
    for (const auto& c : cases) {
        const ScopedLanguage language(QString::fromLatin1(c.locale));
        const QString message = ArmingCheck("31.2.2026", "12:30", Folder, true, Now).message();
        for (const QString& part : c.told)
            EXPECT_TRUE(message.contains(part)) << c.locale << ": " << qPrintable(message);
    }
}
