/*
 * Formats dates, times, numbers and sizes for one locale, and reads dates typed in it. The
 * constructor works out the locale's patterns, splits them into pieces and builds one date reader
 * for each pattern. It then checks its own written output against QLocale on sample values.
 * fastDates_ and fastNumbers_ record whether that output matched, and the append methods fall back
 * to QLocale when it did not. current keeps one instance per thread and rebuilds it when the
 * default locale changes.
 */
#include "LocaleText.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

namespace {
const QChar NoBreakSpace(0x00A0);
// Indexed by the number of decimals, 10^0 to 10^6, so appendFast takes at most six decimals.
constexpr std::array<qint64, 7> Scales = {1, 10, 100, 1000, 10000, 100000, 1000000};
// Past this a double no longer holds every whole number: QLocale writes it.
constexpr double LargestExact = 9e15;

// The C locale is given the suite's own fixed patterns in place of the system's.
bool isC(const QLocale& locale)
{
    return locale.language() == QLocale::C;
}

// Drops the time zone from a time pattern, with the spaces and brackets that set it apart:
// "HH:mm:ss t" and "H:mm:ss (t)" are "HH:mm:ss" and "H:mm:ss".
QString withoutZone(const QString& pattern)
{
    QString kept;
    bool quoted = false;
    for (const QChar c : pattern) {
        // The quote characters themselves are kept, so quoted text stays literal in the result.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        // Every unquoted 't' goes; padding is then trimmed only at the two ends, so a space or
        // bracket left in the middle stays.
        if (quoted || c != QLatin1Char('t'))
            kept += c;
    }
    const auto isPadding = [](QChar c) {
        return c.isSpace() || c == QLatin1Char('(') || c == QLatin1Char(')');
    };
    while (!kept.isEmpty() && isPadding(kept.back()))
        kept.chop(1);
    while (!kept.isEmpty() && isPadding(kept.front()))
        kept.remove(0, 1);
    return kept;
}

// The pattern with its year written in four digits: "dd.MM.yy" is "dd.MM.yyyy".
QString withFullYear(const QString& pattern)
{
    QString full;
    bool quoted = false;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        // Each unquoted run of y, of any length, becomes "yyyy": "y" and "yyy" do too.
        if (quoted || c != QLatin1Char('y')) {
            full += c;
            continue;
        }
        while (at + 1 < pattern.size() && pattern[at + 1] == QLatin1Char('y'))
            ++at;
        full += QLatin1String("yyyy");
    }
    return full;
}

// The digits of a value of 0 or more, at least `width` of them: written straight into the text,
// as a report over every element set writes a date and a few numbers for each.
void appendPadded(QString& out, quint64 value, int width)
{
    // The 24 characters hold the 20 digits of the largest quint64 and some padding; a wider width
    // is cut to what fits.
    std::array<char, 24> digits{};
    char* at = digits.data() + digits.size();
    // A do-while, so that 0 still writes one digit.
    do {
        *--at = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (digits.data() + digits.size() - at < width && at > digits.data())
        *--at = '0';
    out += QLatin1String(at, digits.data() + digits.size());
}
} // namespace

const LocaleText& LocaleText::current()
{
    // The returned reference holds until a later call on this thread finds a changed locale, as
    // emplace then replaces the object.
    thread_local std::optional<LocaleText> kept;
    // A default-constructed QLocale is the current default locale, compared on every call.
    const QLocale now;
    if (!kept || kept->locale_ != now)
        kept.emplace(now);
    return *kept;
}

LocaleText::LocaleText(const QLocale& locale) : locale_(locale), numbers_(locale)
{
    if (isC(locale)) {
        // The system's C locale groups thousands, where the suite's own form does not.
        numbers_.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        datePattern_ = QStringLiteral("d/M/yyyy");
        shortDatePattern_ = datePattern_;
        timePattern_ = QStringLiteral("HH:mm");
        clockPattern_ = QStringLiteral("HH:mm:ss");
    } else {
        // Other locales start from the short date format, widened to a four-digit year for the
        // full date pattern.
        shortDatePattern_ = locale.dateFormat(QLocale::ShortFormat);
        datePattern_ = withFullYear(shortDatePattern_);
        timePattern_ = locale.timeFormat(QLocale::ShortFormat);
        clockPattern_ = withoutZone(locale.timeFormat(QLocale::LongFormat));
    }
    datePieces_ = piecesOf(datePattern_);
    shortDatePieces_ = piecesOf(shortDatePattern_);
    clockPieces_ = piecesOf(clockPattern_);
    // Any 'a' or 'A' piece makes the clock twelve-hour, which appendPieces applies to 'h'.
    for (const Piece& piece : clockPieces_)
        clockHasDayHalf_ = clockHasDayHalf_ || piece.field.toLower() == QLatin1Char('a');
    for (int month = 1; month <= 12; ++month) {
        shortMonths_.at(month - 1) = locale.monthName(month, QLocale::ShortFormat);
        longMonths_.at(month - 1) = locale.monthName(month, QLocale::LongFormat);
    }
    for (int day = 1; day <= 7; ++day) {
        shortDays_.at(day - 1) = locale.dayName(day, QLocale::ShortFormat);
        longDays_.at(day - 1) = locale.dayName(day, QLocale::LongFormat);
    }
    amText_ = locale.amText();
    pmText_ = locale.pmText();
    // One reader for the full date pattern, then one for the short, tried by readDate in that
    // order; fields keeps the field pieces alone, in the order of their capture groups.
    for (const Pattern* pieces : {&datePieces_, &shortDatePieces_}) {
        Pattern fields;
        for (const Piece& piece : *pieces) {
            if (!piece.field.isNull())
                fields << piece;
        }
        dateReaders_.append(DateReader{readerOf(*pieces), fields});
    }

    point_ = numbers_.decimalPoint();
    group_ = numbers_.groupSeparator();
    minus_ = numbers_.negativeSign();
    // Finds where grouping begins: when 1000 writes more than four characters, groups start at
    // four digits, else when 10000 writes more than five, at five; otherwise the member keeps the
    // value it had.
    if (numbers_.toString(1000).size() > 4)
        groupFromDigits_ = 4;
    else if (numbers_.toString(10000).size() > 5)
        groupFromDigits_ = 5;

    // The pieces are trusted only where they write what QLocale writes; a locale with digits of
    // its own, or groups of other sizes, is written by QLocale.
    for (const QDateTime& probe : {QDateTime(QDate(2026, 12, 14), QTime(23, 30, 5)),
                                   QDateTime(QDate(2004, 3, 5), QTime(9, 5, 3))}) {
        // Every sample must write exactly as QLocale writes it, for both the full date and the
        // clock; one mismatch leaves fastDates_ false for good.
        QString date;
        QString clock;
        appendPieces(date, datePieces_, probe.date(), QTime());
        appendPieces(clock, clockPieces_, QDate(), probe.time());
        fastDates_ = fastDates_ && date == locale.toString(probe.date(), datePattern_) &&
                     clock == locale.toString(probe.time(), clockPattern_);
    }
    // Signs of more than a few characters would not fit the buffer the numbers are made in.
    fastNumbers_ = point_.size() <= 3 && group_.size() <= 3 && minus_.size() <= 3;
    // The samples cover grouping at four and at five digits, a negative number with three decimals
    // and a value below one.
    for (const auto& [value, decimals] : {std::pair{1000.0, 0}, std::pair{10000.0, 1},
                                          std::pair{-1234567.891, 3}, std::pair{0.5, 2}}) {
        QString fast;
        // appendFast must accept each sample and write what QLocale writes in fixed notation.
        fastNumbers_ = fastNumbers_ && appendFast(fast, value, decimals) &&
                       fast == numbers_.toString(value, 'f', decimals);
    }
}

// Splits a QLocale pattern into field pieces (a letter and its repeat count) and literal pieces of
// plain text.
LocaleText::Pattern LocaleText::piecesOf(const QString& pattern)
{
    Pattern pieces;
    const auto literal = [&pieces](QChar c) {
        // A literal opens a new piece only after a field piece, so literal characters in a row
        // share one piece.
        if (pieces.isEmpty() || !pieces.back().field.isNull())
            pieces.append(Piece{});
        pieces.back().text += c;
    };
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        if (c == QLatin1Char('\'')) {
            // Quoted text, where two quotes stand for one.
            if (at + 1 < pattern.size() && pattern[at + 1] == QLatin1Char('\'')) {
                literal(c);
                ++at;
                continue;
            }
            // A quote that is never closed takes the rest of the pattern as literal text.
            for (++at; at < pattern.size(); ++at) {
                if (pattern[at] == QLatin1Char('\'')) {
                    if (at + 1 < pattern.size() && pattern[at + 1] == QLatin1Char('\'')) {
                        literal(pattern[at]);
                        ++at;
                        continue;
                    }
                    break;
                }
                literal(pattern[at]);
            }
            continue;
        }
        // Repeats of a field letter widen one piece: "yyyy" is 'y' of width 4.
        if (QStringLiteral("dMyhHms").contains(c)) {
            int width = 1;
            while (at + 1 < pattern.size() && pattern[at + 1] == c) {
                ++width;
                ++at;
            }
            pieces.append(Piece{c, width, QString()});
            continue;
        }
        if (c == QLatin1Char('a') || c == QLatin1Char('A')) {
            // "AP" and "A" alike.
            if (at + 1 < pattern.size() && pattern[at + 1].toLower() == QLatin1Char('p'))
                ++at;
            pieces.append(Piece{c, 1, QString()});
            continue;
        }
        literal(c);
    }
    return pieces;
}

// Builds an anchored, case-insensitive expression with one capture group for each field piece, in
// order, so capture k + 1 belongs to the k-th field of the pattern.
QRegularExpression LocaleText::readerOf(const Pattern& pieces) const
{
    const auto namesOf = [](const auto& names) {
        QStringList escaped;
        for (const QString& name : names)
            escaped << QRegularExpression::escape(name);
        return QStringLiteral("(") + escaped.join(QLatin1Char('|')) + QStringLiteral(")");
    };
    QString expression = QStringLiteral("^\\s*");
    for (const Piece& piece : pieces) {
        switch (piece.field.toLatin1()) {
        case 0:
            // Spaces as typed: one, more or none.
            for (const QString& part : piece.text.split(QLatin1Char(' '))) {
                // \s* goes before each space-separated part unless the expression already ends in
                // one, so "d. M" matches "5.3" as well as "5. 3".
                if (!expression.endsWith(QLatin1String("\\s*")))
                    expression += QLatin1String("\\s*");
                expression += QRegularExpression::escape(part);
            }
            break;
        case 'd':
            // A weekday name is matched, but readDate does not read a day from it.
            expression += piece.width <= 2 ? QStringLiteral("(\\d{1,2})")
                                           : namesOf(piece.width == 3 ? shortDays_ : longDays_);
            break;
        case 'M':
            expression += piece.width <= 2 ? QStringLiteral("(\\d{1,2})")
                                           : namesOf(piece.width == 3 ? shortMonths_ : longMonths_);
            break;
        case 'y':
            // Any width other than 2 reads four digits.
            expression +=
                piece.width == 2 ? QStringLiteral("(\\d{2})") : QStringLiteral("(\\d{4})");
            break;
        default:
            // No date pattern holds a time: a pattern that does reads nothing.
            return QRegularExpression(QStringLiteral("(?!)"));
        }
    }
    expression += QStringLiteral("\\s*$");
    return QRegularExpression(expression, QRegularExpression::CaseInsensitiveOption);
}

std::optional<QDate> LocaleText::readDate(const QString& text) const
{
    // The readers are tried in order, and the first whose match makes a valid date gives the
    // result.
    for (const auto& [reader, fields] : dateReaders_) {
        const QRegularExpressionMatch match = reader.match(text);
        if (!match.hasMatch())
            continue;
        int day = 0;
        int month = 0;
        int year = 0;
        for (qsizetype at = 0; at < fields.size(); ++at) {
            const Piece& field = fields[at];
            const QString found = match.captured(int(at) + 1);
            if (field.field == QLatin1Char('d') && field.width <= 2) {
                day = found.toInt();
            } else if (field.field == QLatin1Char('M')) {
                month = found.toInt();
                const auto& names = field.width == 3 ? shortMonths_ : longMonths_;
                // toInt gave 0 for a month name; the captured text is then compared with each
                // name, case-insensitively, and a name that matches none leaves month at 0, which
                // makes the date invalid.
                for (size_t k = 0; field.width > 2 && k < names.size(); ++k) {
                    if (names.at(k).compare(found, Qt::CaseInsensitive) == 0)
                        month = int(k) + 1;
                }
            } else if (field.field == QLatin1Char('y')) {
                // A year shown in two digits lies in this century.
                year = field.width == 2 ? 2000 + found.toInt() : found.toInt();
            }
        }
        const QDate date(year, month, day);
        if (date.isValid() && year > 0)
            return date;
    }
    return std::nullopt;
}

void LocaleText::appendPieces(QString& out, const Pattern& pieces, const QDate& date,
                              const QTime& time) const
{
    // Twelve-hour hours apply only to the clock pattern, which is told apart by its address.
    const bool twelveHours = &pieces == &clockPieces_ && clockHasDayHalf_;
    // The date's parts at once: each of day(), month() and year() works them all out anew.
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    for (const Piece& piece : pieces) {
        const char field = piece.field.toLatin1();
        const int width = piece.width;
        switch (field) {
        case 0:
            out += piece.text;
            break;
        case 'd':
            if (width <= 2)
                appendPadded(out, quint64(day), width);
            else
                out += (width == 3 ? shortDays_ : longDays_).at(date.dayOfWeek() - 1);
            break;
        case 'M':
            if (width <= 2)
                appendPadded(out, quint64(month), width);
            else
                out += (width == 3 ? shortMonths_ : longMonths_).at(size_t(month - 1));
            break;
        case 'y':
            // A two-digit year writes year % 100 padded to two digits; any other width writes at
            // least four.
            appendPadded(out, quint64(width == 2 ? year % 100 : year), width == 2 ? 2 : 4);
            break;
        case 'H':
            appendPadded(out, time.hour(), width);
            break;
        case 'h': {
            // Maps hour 0 to 12, 13 to 1 and 12 to 12: (0 + 11) % 12 + 1 = 12.
            const int hour = twelveHours ? (time.hour() + 11) % 12 + 1 : time.hour();
            appendPadded(out, hour, width);
            break;
        }
        case 'm':
            appendPadded(out, time.minute(), width);
            break;
        case 's':
            appendPadded(out, time.second(), width);
            break;
        case 'A':
            // 'A' writes the am or pm text in capitals, and 'a' writes it in small letters.
            out += (time.hour() < 12 ? amText_ : pmText_).toUpper();
            break;
        case 'a':
            out += (time.hour() < 12 ? amText_ : pmText_).toLower();
            break;
        default:
            break;
        }
    }
}

QString LocaleText::date(const QDate& date) const
{
    QString text;
    appendDate(text, date);
    return text;
}

QString LocaleText::longDate(const QDate& date) const
{
    // Long dates are always written by QLocale.
    return locale_.toString(date, QLocale::LongFormat);
}

QString LocaleText::time(const QTime& time) const
{
    // Short times are always written by QLocale, with timePattern_.
    return locale_.toString(time, timePattern_);
}

QString LocaleText::clock(const QTime& time) const
{
    QString text;
    appendClock(text, time);
    return text;
}

QString LocaleText::moment(const QDateTime& moment) const
{
    QString text;
    appendDate(text, moment.date());
    text += QLatin1Char(' ');
    appendClock(text, moment.time());
    return text;
}

void LocaleText::appendDate(QString& out, const QDate& date) const
{
    // Both append methods use the pieces only when the samples passed; otherwise QLocale writes
    // the same pattern.
    if (fastDates_)
        appendPieces(out, datePieces_, date, QTime());
    else
        out += locale_.toString(date, datePattern_);
}

void LocaleText::appendClock(QString& out, const QTime& time) const
{
    if (fastDates_)
        appendPieces(out, clockPieces_, QDate(), time);
    else
        out += locale_.toString(time, clockPattern_);
}

QString LocaleText::count(qint64 value) const
{
    return numbers_.toString(value);
}

QString LocaleText::decimal(double value, int decimals) const
{
    QString text;
    appendDecimal(text, value, decimals);
    return text;
}

void LocaleText::appendDecimal(QString& out, double value, int decimals) const
{
    // QLocale writes the value when the locale failed the samples or when appendFast refuses this
    // value.
    if (!fastNumbers_ || !appendFast(out, value, decimals))
        out += numbers_.toString(value, 'f', decimals);
}

bool LocaleText::appendFast(QString& out, double value, int decimals) const
{
    // Refuses a negative count, more than six decimals, infinities and NaN.
    if (decimals < 0 || decimals >= int(Scales.size()) || !std::isfinite(value))
        return false;
    const auto scale = quint64(Scales.at(size_t(decimals)));
    const double scaledValue = std::fabs(value) * double(scale);
    // Past LargestExact a double cannot hold every whole number, so the scaled value would not
    // round exactly.
    if (scaledValue > LargestExact)
        return false;
    // llround rounds halves away from zero: 2.5 with no decimals gives 3.
    quint64 scaled = quint64(std::llround(scaledValue));
    // A value that rounds to zero gets no minus sign: -0.001 with two decimals writes "0.00".
    const bool negative = value < 0 && scaled != 0;
    // Written backwards into a buffer and appended at once: a report over every element set
    // writes several numbers for each.
    std::array<QChar, 64> text{};
    // At most 16 digits, five group signs and a point and minus of up to three characters each
    // stay well under 64 characters.
    QChar* at = text.data() + text.size();
    const auto put = [&at](const QString& signs) {
        for (qsizetype k = signs.size(); k > 0; --k)
            *--at = signs[k - 1];
    };
    // The decimals are written first, from the last, out of the low digits of scaled.
    for (int place = 0; place < decimals; ++place) {
        *--at = QChar(u'0' + char16_t(scaled % 10));
        scaled /= 10;
    }
    if (decimals > 0)
        put(point_);
    // Counts the digits of the whole part; zero counts as one.
    int digits = 1;
    for (quint64 rest = scaled / 10; rest > 0; rest /= 10)
        ++digits;
    const bool grouped = groupFromDigits_ > 0 && digits >= groupFromDigits_;
    for (int place = 0; place < digits; ++place) {
        // A group sign goes before every third digit from the right: 1234567 writes 1,234,567.
        if (grouped && place > 0 && place % 3 == 0)
            put(group_);
        *--at = QChar(u'0' + char16_t(scaled % 10));
        scaled /= 10;
    }
    if (negative)
        put(minus_);
    out.append(at, text.data() + text.size() - at);
    return true;
}

QString LocaleText::bytes(qint64 bytes) const
{
    // Below 1024 the count is written in bytes, and the translation handles the plural.
    if (bytes < 1024) {
        return bytes == 1
                   ? QCoreApplication::translate("LocaleText", "1 byte")
                   : QCoreApplication::translate("LocaleText", "%n bytes", nullptr, int(bytes));
    }
    // Whole units show no decimal: "64 MB", not "64.0 MB".
    qint64 unit = 1024;
    // Stops at the largest power of 1024 that leaves fewer than 1024 units: 3 * 1048576 bytes
    // gives the unit 1048576.
    while (bytes / unit >= 1024)
        unit *= 1024;
    // 65536 bytes is exactly 64 units of 1024 and gets no decimal; 65537 gets one.
    const int precision = bytes % unit == 0 ? 0 : 1;
    // The spaces become no-break spaces, so the number and its unit stay on one line.
    return numbers_.formattedDataSize(bytes, precision, QLocale::DataSizeTraditionalFormat)
        .replace(QLatin1Char(' '), NoBreakSpace);
}

QString LocaleText::percent(int value) const
{
    // The translation sets where the sign stands, and count writes the number in this locale.
    return QCoreApplication::translate("LocaleText", "%1%",
                                       "a share in percent: the number, then the sign")
        .arg(count(value));
}
