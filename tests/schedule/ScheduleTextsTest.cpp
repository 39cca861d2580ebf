/*
 * Tests how ScheduleTexts reads a date or a time a person types. readDate takes the text and the
 * date that stands for "today" and gives an optional date, readTime gives an optional time, and
 * readsTwoWays says whether the locale's form and day/month/year read one text as two dates.
 * ScopedLanguage sets the language for each block: "C" for the plain forms, named locales for the
 * rest. An empty result is compared as an invalid QDate or QTime.
 */
#include "ScheduleTexts.h"
#include "QStringPrinting.h"
#include "ScopedLanguage.h"

#include <gtest/gtest.h>

namespace {
// Passed in, so that "today" reads to a fixed day.
const QDate Today(2026, 1, 1);
}

// Under "C": day and month of one or two digits, a four-digit year, with spaces trimmed, and a
// leap day only in a leap year. Refused: days a month lacks, month 13, day 0, a two-digit year,
// year 0, the ISO form, dots, trailing text, near-words and an empty text.
TEST(ScheduleTextsTest, ReadsRealDatesDayFirstOrTheWordToday)
{
    const ScopedLanguage none(QStringLiteral("C"));
    const struct
    {
        const char* text;
        QDate expected; // invalid: not read
    } cases[] = {
        {"5/3/2004", QDate(2004, 3, 5)},
        {"05/03/2004", QDate(2004, 3, 5)},
        {" 25/12/2004 ", QDate(2004, 12, 25)},
        {"29/2/2004", QDate(2004, 2, 29)},
        {"today", Today},
        {"TODAY", Today},
        {"ToDay", Today},
        {"29/2/2005", QDate()},
        {"31/4/2026", QDate()},
        {"5/13/2004", QDate()},
        {"0/3/2004", QDate()},
        {"5/3/04", QDate()},
        {"5/3/0000", QDate()},
        {"2004-03-05", QDate()},
        {"5.3.2004", QDate()},
        {"5/3/2004x", QDate()},
        {"todays", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QDate> read = ScheduleTexts::readDate(c.text, Today);
        EXPECT_EQ(read.value_or(QDate()), c.expected);
    }
}

// Hours of one or two digits, minutes and seconds of exactly two, within 0–23 and 0–59. "24:00", a
// second of 60, one-digit minutes, no colon, a dot and "pm" under "C" are all refused.
TEST(ScheduleTextsTest, ReadsTimesWithOrWithoutSeconds)
{
    const ScopedLanguage none(QStringLiteral("C"));
    const struct
    {
        const char* text;
        QTime expected; // invalid: not read
    } cases[] = {
        {"14:05:09", QTime(14, 5, 9)},
        {"9:05:09", QTime(9, 5, 9)},
        {"10:30", QTime(10, 30, 0)},
        {"0:00", QTime(0, 0, 0)},
        {"23:59:59", QTime(23, 59, 59)},
        {"24:00", QTime()},
        {"10:60", QTime()},
        {"10:30:60", QTime()},
        {"10:5", QTime()},
        {"10:30:5", QTime()},
        {"1030", QTime()},
        {"10.30", QTime()},
        {"10:30 pm", QTime()},
        {"", QTime()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QTime> read = ScheduleTexts::readTime(c.text);
        EXPECT_EQ(read.value_or(QTime()), c.expected);
    }
}

// A date is read as the person's locale writes it as well as day/month/year, and today in their
// own word too; where the two forms read one text as two dates, the locale's wins.
TEST(ScheduleTextsTest, ReadsDatesInTheLocalesFormAndTodayInThePersonsWord)
{
    const struct
    {
        const char* locale;
        const char* text;
        QDate expected; // invalid: not read
        // Set only where both forms read the text and read it differently; "4/4/2026" reads alike
        // both ways, so it stays false.
        bool twoWays = false;
    } cases[] = {
        {"de_DE", "14.12.2026", QDate(2026, 12, 14)},
        {"de_DE", "4.3.2026", QDate(2026, 3, 4)},
        {"de_DE", "14.12.26", QDate(2026, 12, 14)},
        {"de_DE", "14/12/2026", QDate(2026, 12, 14)},
        {"de_DE", "3/4/2026", QDate(2026, 4, 3)},
        {"de_DE", "heute", Today},
        {"de_DE", "Heute", Today},
        {"de_DE", "today", Today},
        {"de_DE", "31.2.2026", QDate()},
        {"de_DE", "14.12.", QDate()},
        {"fr_FR", "14/12/2026", QDate(2026, 12, 14)},
        {"fr_FR", "3/4/2026", QDate(2026, 4, 3)},
        {"fr_FR", "aujourd'hui", Today},
        {"fr_FR", "Aujourd\u2019hui", Today},
        {"fr_FR", "aujourd hui", QDate()},
        {"fr_FR", "14.12.2026", QDate()},
        // Month first: a text both forms read is the locale's date.
        {"en_US", "3/4/2026", QDate(2026, 3, 4), true},
        {"en_US", "12/14/2026", QDate(2026, 12, 14)},
        {"en_US", "13/4/2026", QDate(2026, 4, 13)},
        {"en_US", "3/4/26", QDate(2026, 3, 4)},
        {"en_US", "4/4/2026", QDate(2026, 4, 4)},
        {"fr_CA", "2026-12-14", QDate(2026, 12, 14)},
        {"fr_CA", "2026-2-30", QDate()},
    };
    // Under de_DE the locale's form also takes a two-digit year, which day/month/year alone
    // refuses. Under en_US "13/4/2026" is read only day first, since month 13 fails the locale's
    // form. fr_FR takes either apostrophe in its word, and fr_CA's ISO form still refuses a day
    // the month lacks.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " \"" << c.text << '"');
        const ScopedLanguage language(QString::fromLatin1(c.locale));
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ScheduleTexts::readDate(text, Today).value_or(QDate()), c.expected);
        EXPECT_EQ(ScheduleTexts::readsTwoWays(text), c.twoWays);
    }
}

TEST(ScheduleTextsTest, ReadsTimesInTheLocalesFormToo)
{
    // en_US adds the 12-hour form, in which 12:30 AM is 00:30, and still reads 24-hour times.
    const ScopedLanguage american(QStringLiteral("en_US"));
    EXPECT_EQ(ScheduleTexts::readTime(QStringLiteral("2:05:09 PM")), QTime(14, 5, 9));
    EXPECT_EQ(ScheduleTexts::readTime(QStringLiteral("12:30 AM")), QTime(0, 30));
    EXPECT_EQ(ScheduleTexts::readTime(QStringLiteral("14:05")), QTime(14, 5));
}
