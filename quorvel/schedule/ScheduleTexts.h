#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// How the scheduler reads the date and time a person types. The scheduler shows dates and times
// in the locale's short forms (LocaleText); a typed date is read in that form, as day/month/year
// with a four-digit year ("5/3/2004"), or as the word for today, in English or the person's
// language. A typed time is read on the 24-hour clock or in the locale's form.
class ScheduleTexts
{
public:
    // The word for today's date in the person's language ("aujourd’hui", "heute").
    static QString todayWord();
    // Whether the text is that word, or the English "today", in any case.
    static bool isTodayWord(const QString& text);
    // A real date in the locale's form or day/month/year, or the word for today. Where the text
    // reads as two different dates in the two forms, the locale's wins.
    static std::optional<QDate> readDate(const QString& text, const QDate& today);
    // Whether the text reads as one date in the locale's form and as another day/month/year,
    // as 3/4/2026 does where the month comes first: the date is then best told with its
    // month's name.
    static bool readsTwoWays(const QString& text);
    // A time written H:mm:ss, H:mm for the start of that minute, or in the locale's form.
    static std::optional<QTime> readTime(const QString& text);
};
