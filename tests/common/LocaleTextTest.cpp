/*
 * Checks LocaleText, which writes dates, times, decimals, counts, byte sizes and percentages in a
 * QLocale's forms, or, through current(), in the language a ScopedLanguage sets for its scope.
 * Tables of locales against expected strings pin the forms down. One test runs every locale Qt
 * knows and requires the quick writers to equal QLocale::toString with LocaleText's own date and
 * clock patterns.
 */
#include "LocaleText.h"
#include "QStringPrinting.h"
#include "ScopedLanguage.h"

#include <gtest/gtest.h>

namespace {
// Day 5 and month 3 differ, so each expected date shows the locale's order: 05.03 in German, 3/5
// in US English.
const QDate March5(2004, 3, 5);
// A one-digit hour shows whether the locale pads it: 09:05 against 9:05.
const QTime Morning(9, 5, 3);
// An evening time tells 24-hour forms from 12-hour ones: 23:30:05 against 11:30:05 PM.
const QTime Evening(23, 30, 5);
// A narrow no-break space groups French thousands and comes before the French percent sign. A
// plain no-break space comes before size units and the German percent sign.
const QString Narrow = QStringLiteral("\u202F");
const QString NoBreak = QStringLiteral("\u00A0");
} // namespace

TEST(LocaleTextTest, DatesAndTimesTakeTheLocalesShortFormsWithAFourDigitYear)
{
    const struct
    {
        const char* locale;
        const char* date;
        const char* time;
        const char* morningClock;
        const char* eveningClock;
    } cases[] = {
        // The suite's own forms where no locale is set.
        {"C", "5/3/2004", "09:05", "09:05:03", "23:30:05"},
        {"fr_FR", "05/03/2004", "09:05", "09:05:03", "23:30:05"},
        // The locale's two-digit year is written in full.
        {"de_DE", "05.03.2004", "09:05", "09:05:03", "23:30:05"},
        {"en_US", "3/5/2004", "9:05 AM", "9:05:03 AM", "11:30:05 PM"},
        {"en_GB", "05/03/2004", "09:05", "09:05:03", "23:30:05"},
        // Words in the time pattern stay; the time zone and its brackets go.
        {"fr_CA", "2004-03-05", "09 h 05", "09 h 05 min 03 s", "23 h 30 min 05 s"},
        {"es_ES", "5/3/2004", "9:05", "9:05:03", "23:30:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const LocaleText forms{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(forms.date(March5), c.date);
        EXPECT_EQ(forms.time(Morning), c.time);
        EXPECT_EQ(forms.clock(Morning), c.morningClock);
        EXPECT_EQ(forms.clock(Evening), c.eveningClock);
        // moment is the date form, one space, then the clock form with seconds.
        EXPECT_EQ(forms.moment(QDateTime(March5, Morning)),
                  QString::fromLatin1(c.date) + ' ' + c.morningClock);
    }
    // longDate spells out the weekday and month in the locale's words.
    EXPECT_EQ(LocaleText(QLocale(QStringLiteral("de_DE"))).longDate(QDate(2026, 3, 4)),
              "Mittwoch, 4. März 2026");
    EXPECT_EQ(LocaleText(QLocale::c()).longDate(QDate(2026, 3, 4)), "Wednesday, 4 March 2026");
}

TEST(LocaleTextTest, DecimalsAndCountsAreGroupedAsTheLocaleGroups)
{
    const struct
    {
        const char* locale;
        double value;
        int decimals;
        QString expected;
    } cases[] = {
        {"C", 6783.15, 2, "6783.15"},
        {"C", -0.5, 1, "-0.5"},
        {"fr_FR", 6783.15, 2, "6" + Narrow + "783,15"},
        {"fr_FR", 3249.0, 1, "3" + Narrow + "249,0"},
        {"fr_FR", 1234567.0, 0, "1" + Narrow + "234" + Narrow + "567"},
        {"de_DE", 6783.15, 2, "6.783,15"},
        {"de_DE", 0.04, 1, "0,0"},
        {"de_DE", -12.26, 1, "-12,3"},
        {"en_US", 6783.15, 2, "6,783.15"},
        {"en_US", 999.96, 1, "1,000.0"},
        // A lone thousand stays whole in Spanish, ten thousand does not.
        {"es_ES", 3249.0, 1, "3249,0"},
        {"es_ES", 12345.0, 0, "12.345"},
        {"de_CH", 6783.15, 2, "6\u2019783.15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << ' ' << c.value);
        const LocaleText forms{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(forms.decimal(c.value, c.decimals), c.expected);
        // appendDecimal adds to what is already there, so the x must stay in front.
        QString appended = QStringLiteral("x");
        forms.appendDecimal(appended, c.value, c.decimals);
        EXPECT_EQ(appended, 'x' + c.expected);
    }
    // The largest int groups in threes: French with narrow no-break spaces, the suite's C form not
    // at all.
    EXPECT_EQ(LocaleText(QLocale(QStringLiteral("fr_FR"))).count(2147483647),
              "2" + Narrow + "147" + Narrow + "483" + Narrow + "647");
    EXPECT_EQ(LocaleText(QLocale::c()).count(2147483647), "2147483647");
    // The system's C locale, as LANG=C gives it, groups thousands; the suite's form does not.
    QLocale grouping = QLocale::c();
    // DefaultNumberOptions turns grouping on, as the system's C locale has it. The assert confirms
    // that before checking that LocaleText writes no separators anyway.
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    ASSERT_EQ(grouping.toString(1000), "1,000");
    EXPECT_EQ(LocaleText(grouping).count(2147483647), "2147483647");
    EXPECT_EQ(LocaleText(grouping).decimal(6783.15, 2), "6783.15");
}

// The quick writing of many values gives what QLocale gives, in every locale Qt knows; where it
// cannot, QLocale writes them.
TEST(LocaleTextTest, EveryLocaleWritesWhatQLocaleWrites)
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards against a Qt with few locales, which would leave the loop checking little.
    ASSERT_GT(locales.size(), 100);
    const QDateTime moments[] = {
        QDateTime(QDate(2026, 12, 14), QTime(23, 30, 5)),
        QDateTime(QDate(1999, 1, 1), QTime(0, 0, 0)),
        QDateTime(QDate(2004, 2, 29), QTime(12, 59, 59)),
    };
    const struct
    {
        double value;
        int decimals;
    } numbers[] = {{0, 0},        {7, 1},       {999.6, 0},     {1000, 2},     {12345.678, 3},
                   {-6783.15, 2}, {3249.04, 1}, {123456789, 0}, {0.0001234, 6}};
    for (const QLocale& locale : locales) {
        const LocaleText forms(locale);
        for (const QDateTime& moment : moments) {
            // ASSERT stops at the first locale that differs and names it.
            ASSERT_EQ(forms.date(moment.date()),
                      locale.toString(moment.date(), forms.datePattern()))
                << qPrintable(locale.name());
            ASSERT_EQ(forms.clock(moment.time()),
                      locale.toString(moment.time(), forms.clockPattern()))
                << qPrintable(locale.name());
        }
        for (const auto& number : numbers) {
            ASSERT_EQ(forms.decimal(number.value, number.decimals),
                      locale.toString(number.value, 'f', number.decimals))
                << qPrintable(locale.name()) << ' ' << number.value;
        }
    }
}

TEST(LocaleTextTest, SizesAndSharesInTheLocalesWordsAndSigns)
{
    const struct
    {
        const char* locale;
        qint64 bytes;
        QString expected;
    } sizes[] = {
        {"C", 0, "0 bytes"},
        {"C", 1, "1 byte"},
        {"C", 336, "336 bytes"},
        {"C", 9600, "9.4" + NoBreak + "kB"},
        {"C", 64LL * 1024 * 1024, "64" + NoBreak + "MB"},
        {"fr_FR", 0, "0" + NoBreak + "octet"},
        {"fr_FR", 1, "1" + NoBreak + "octet"},
        {"fr_FR", 336, "336" + NoBreak + "octets"},
        {"fr_FR", 9600, "9,4" + NoBreak + "ko"},
        {"fr_FR", 1400000, "1,3" + NoBreak + "Mo"},
        {"de_DE", 1, "1" + NoBreak + "Byte"},
        {"de_DE", 336, "336" + NoBreak + "Byte"},
        {"de_DE", 9600, "9,4" + NoBreak + "kB"},
    };
    // Units are powers of 1024: 9600 bytes is 9.375 kB, shown as 9.4, and 1400000 is 1.335 MB,
    // shown as 1.3. Exactly 64 MB drops the decimal. French takes the singular for 0 as well, and
    // C does not.
    for (const auto& c : sizes) {
        SCOPED_TRACE(testing::Message() << c.locale << ' ' << c.bytes);
        // ScopedLanguage sets the language for this iteration, and current() takes it from there.
        const ScopedLanguage language(QString::fromLatin1(c.locale));
        EXPECT_EQ(LocaleText::current().bytes(c.bytes), c.expected);
    }
    const struct
    {
        const char* locale;
        QString expected;
    } shares[] = {{"C", "9%"}, {"fr_FR", "9" + Narrow + "%"}, {"de_DE", "9" + NoBreak + "%"}};
    for (const auto& c : shares) {
        const ScopedLanguage language(QString::fromLatin1(c.locale));
        EXPECT_EQ(LocaleText::current().percent(9), c.expected) << c.locale;
    }
}

TEST(LocaleTextTest, TheCurrentFormsFollowTheLocale)
{
    {
        // Each language lives in its own block, so the next is set only after the previous one
        // ends.
        const ScopedLanguage german(QStringLiteral("de_DE"));
        EXPECT_EQ(LocaleText::current().date(March5), "05.03.2004");
    }
    {
        const ScopedLanguage french(QStringLiteral("fr_FR"));
        EXPECT_EQ(LocaleText::current().date(March5), "05/03/2004");
    }
    const ScopedLanguage none(QStringLiteral("C"));
    EXPECT_EQ(LocaleText::current().date(March5), "5/3/2004");
}
