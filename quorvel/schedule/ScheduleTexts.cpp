/*
 * Reads the dates and times a user types for the schedule: the word for today, the locale's own
 * forms, and fixed day/month/year and hours:minutes fallbacks. readsTwoWays flags a date that the
 * locale and the day-first form read differently.
 */
#include "ScheduleTexts.h"

#include "LocaleText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// A typed word compares with its apostrophes alike: a keyboard gives the straight one.
QString comparable(const QString& word)
{
    // U+2019, the typographic apostrophe a translation may use, becomes the straight one, and case
    // is folded too.
    return word.trimmed().toCaseFolded().replace(QChar(0x2019), QLatin1Char('\''));
}

std::optional<QDate> readDayMonthYear(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // Captures run day, month, year, so 3/4 with a year is day 3 of month 4; 31/2 with a year
    // fails isValid.
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(),
                     match.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}
} // namespace

QString ScheduleTexts::todayWord()
{
    return QCoreApplication::translate("ScheduleTexts", "today",
                                       "the word a person may type in the date box for today");
}

bool ScheduleTexts::isTodayWord(const QString& text)
{
    const QString typed = comparable(text);
    // The English word works under any translation.
    return typed == QLatin1String("today") || typed == comparable(todayWord());
}

std::optional<QDate> ScheduleTexts::readDate(const QString& text, const QDate& today)
{
    if (isTodayWord(text))
        return today;
    // Order matters: the today word first, then the locale's form, and day-first only when the
    // locale reads nothing.
    if (const std::optional<QDate> date = LocaleText::current().readDate(text))
        return date;
    return readDayMonthYear(text);
}

bool ScheduleTexts::readsTwoWays(const QString& text)
{
    const std::optional<QDate> local = LocaleText::current().readDate(text);
    const std::optional<QDate> dayFirst = readDayMonthYear(text);
    return local && dayFirst && *local != *dayFirst;
}

std::optional<QTime> ScheduleTexts::readTime(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (match.hasMatch()) {
        // An absent group reads as 0: the start of the minute.
        const QTime time(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt());
        // A text that fits the form but names no real time, such as 25:00, fails here without
        // trying the locale patterns.
        if (time.isValid())
            return time;
        return std::nullopt;
    }
    const LocaleText& forms = LocaleText::current();
    for (const QString& pattern : {forms.clockPattern(), forms.timePattern()}) {
        const QTime time = forms.locale().toTime(text.trimmed(), pattern);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}
