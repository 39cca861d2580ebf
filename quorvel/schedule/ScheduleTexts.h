#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// The scheduler keeps its date and time as text. The texts it writes are day first, with "/"
// and no leading zeros ("5/3/2004"), and the clock shows 24-hour time with seconds
// ("14:05:09"); what the user types is read more freely.
class ScheduleTexts
{
public:
    static QString dateText(const QDate& date);
    static QString clockText(const QTime& time);

    // Whether the text is the word that stands for today's date, in any case.
    static bool isTodayWord(const QString& text);
    // A real date written day/month/year with a four-digit year, or the word for today.
    static std::optional<QDate> readDate(const QString& text, const QDate& today);
    // A time written H:mm:ss, or H:mm for the start of that minute.
    static std::optional<QTime> readTime(const QString& text);
};
