#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QTime>
#include <array>
#include <optional>

// The one way a date, a time, a number, a size or a share is shown to a person: in the short
// forms of the user's locale, with a four-digit year. Under the C locale the suite's own forms
// stand: 5/3/2004, 14:05:09, 1234.5. What is written to files keeps the files' own form and
// never goes through here.
//
// The forms are worked out once per locale; the append functions write many values into one
// text without a general conversion each, for reports over every element set.
class LocaleText
{
public:
    // The forms of the user's locale as it is now (QLocale's default, the desktop's unless a
    // program set another), kept for the thread until that locale changes: the reference holds
    // until the next call after QLocale::setDefault().
    static const LocaleText& current();

    explicit LocaleText(const QLocale& locale);

    // "14.12.2026", "14/12/2026", "12/14/2026"; "14/12/2026" under C (d/M/yyyy).
    QString date(const QDate& date) const;
    // With the weekday and the month's name: "Montag, 14. Dezember 2026".
    QString longDate(const QDate& date) const;
    // Hours and minutes: "23:30", "11:30 PM".
    QString time(const QTime& time) const;
    // Hours, minutes and seconds: "23:30:05", "11:30:05 PM".
    QString clock(const QTime& time) const;
    // The date, then the time with seconds, as the moment's own clock shows them:
    // "14.12.2026 23:30:05".
    QString moment(const QDateTime& moment) const;
    // A whole number, grouped where the locale groups: "1 234 567", "1.234.567", "1,234,567".
    QString count(qint64 value) const;
    // A number with that many decimals: "6 783,15", "6.783,15", "6,783.15".
    QString decimal(double value, int decimals) const;
    // A size: "1 octet", "336 octets", "9,4 ko", "1,3 MB"; the number never parted from its unit.
    QString bytes(qint64 bytes) const;
    // A share in percent: "9 %", "9%".
    QString percent(int value) const;

    // A date typed as date() writes it, with or without leading zeros, or in the locale's own
    // short form, whose two-digit year is taken as this century's: "5.3.2004", "05.03.04".
    std::optional<QDate> readDate(const QString& text) const;

    void appendDate(QString& out, const QDate& date) const;
    void appendClock(QString& out, const QTime& time) const;
    void appendDecimal(QString& out, double value, int decimals) const;

    // The patterns dates and times are shown in, as QLocale writes patterns ("dd.MM.yyyy",
    // "HH:mm:ss", "HH:mm").
    const QString& datePattern() const { return datePattern_; }
    const QString& clockPattern() const { return clockPattern_; }
    const QString& timePattern() const { return timePattern_; }
    const QLocale& locale() const { return locale_; }

private:
    // One piece of a date or time pattern: a field such as "dd" or "MMMM", or literal text.
    struct Piece
    {
        QChar field; // null for literal text
        int width = 0;
        QString text;
    };
    using Pattern = QList<Piece>;
    // Reads a typed date in one pattern: its fields are the expression's groups, in order.
    struct DateReader
    {
        QRegularExpression expression;
        Pattern fields;
    };

    static Pattern piecesOf(const QString& pattern);
    QRegularExpression readerOf(const Pattern& pieces) const;
    void appendPieces(QString& out, const Pattern& pieces, const QDate& date,
                      const QTime& time) const;
    bool appendFast(QString& out, double value, int decimals) const;

    QLocale locale_;
    // The locale numbers are written in: under C, with no groups, as "C" has it.
    QLocale numbers_;
    QString datePattern_;
    // The locale's own short pattern, which may have a two-digit year ("dd.MM.yy").
    QString shortDatePattern_;
    QString timePattern_;
    QString clockPattern_;
    Pattern datePieces_;
    Pattern shortDatePieces_;
    QList<DateReader> dateReaders_;
    Pattern clockPieces_;
    // Whether the clock shows AM and PM, and so its hours 1 to 12.
    bool clockHasDayHalf_ = false;
    std::array<QString, 12> shortMonths_;
    std::array<QString, 12> longMonths_;
    std::array<QString, 7> shortDays_;
    std::array<QString, 7> longDays_;
    QString amText_;
    QString pmText_;
    // Where the pieces write what QLocale writes; otherwise QLocale writes each value.
    bool fastDates_ = true;
    bool fastNumbers_ = true;
    QString point_;
    QString group_;
    QString minus_;
    // The fewest digits before the point that are grouped: 4 in most locales ("1 000"), 5 where
    // a lone thousand stays whole ("1000", "10 000"); 0 where nothing is grouped.
    int groupFromDigits_ = 0;
};
