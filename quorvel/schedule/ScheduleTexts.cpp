#include "ScheduleTexts.h"

#include <QRegularExpression>

QString ScheduleTexts::dateText(const QDate& date)
{
    return date.toString(QStringLiteral("d/M/yyyy"));
}

QString ScheduleTexts::clockText(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

bool ScheduleTexts::isTodayWord(const QString& text)
{
    return text.trimmed().compare(QLatin1String("today"), Qt::CaseInsensitive) == 0;
}

std::optional<QDate> ScheduleTexts::readDate(const QString& text, const QDate& today)
{
    if (isTodayWord(text))
        return today;
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(),
                     match.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> ScheduleTexts::readTime(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // An absent group reads as 0: the start of the minute.
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}
