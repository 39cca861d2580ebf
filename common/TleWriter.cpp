#include "TleWriter.h"

#include "CatalogueNumber.h"
#include "DecimalText.h"
#include "TleChecksum.h"
#include "TleName.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {
constexpr int LineLength = TleChecksum::Column;
using Line = std::array<char, LineLength>;

constexpr std::array<qint64, 10> PowersOfTen = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

// "00" to "99".
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int pair = 0; pair < 100; ++pair) {
        pairs[static_cast<size_t>(2 * pair)] = static_cast<char>('0' + pair / 10);
        pairs[static_cast<size_t>(2 * pair + 1)] = static_cast<char>('0' + pair % 10);
    }
    return pairs;
}();

// Writes a value of 0 or more right-aligned so that its last digit lands in lastColumn (1-based),
// padded on the left with pad up to width columns. Two digits a step: every field of every
// object goes through here, and each step waits for the division before it.
void putNumber(Line& line, int lastColumn, int width, qint64 value, char pad)
{
    auto rest = static_cast<std::uint64_t>(value);
    auto column = static_cast<size_t>(lastColumn - 1);
    int written = 0;
    for (; width - written >= 2 && rest >= 10; written += 2, column -= 2) {
        const auto pair = static_cast<size_t>(rest % 100);
        rest /= 100;
        line[column] = DigitPairs[2 * pair + 1];
        line[column - 1] = DigitPairs[2 * pair];
    }
    for (; written < width; ++written, --column) {
        const bool digit = written == 0 || rest > 0;
        line[column] = digit ? static_cast<char>('0' + rest % 10) : pad;
        rest /= 10;
    }
}

void put(Line& line, int column, char c)
{
    line[static_cast<size_t>(column - 1)] = c;
}

// Reads each value of a record for the field it is written in, and keeps the first reason one
// cannot be. Each reader returns one named value on every path, which the compiler builds where
// the caller wants it: an optional returned as several different values is copied through memory
// and read back before the copy has landed, a stall on each of the many values of an answer.
class RecordValues
{
public:
    explicit RecordValues(const OmmRecord& record) : record_(record) {}

    const QString& reason() const { return reason_; }

    std::optional<DecimalText> number(OmmKey key)
    {
        const std::optional<QByteArray>& text = present(key);
        std::optional<DecimalText> value = text ? DecimalText::read(*text) : std::nullopt;
        if (text && !value)
            refuse(QCoreApplication::translate("TleWriter", "its %1 \"%2\" is not a number")
                       .arg(QLatin1String(OmmRecord::nameOf(key)), QString::fromUtf8(*text)));
        return value;
    }

    // A whole number of at least 0.
    std::optional<qint64> count(OmmKey key)
    {
        const std::optional<DecimalText> value = number(key);
        std::optional<qint64> whole = value ? value->scaled(0) : std::nullopt;
        if (value && (value->negative() || !value->isInteger() || !whole)) {
            refuse(QCoreApplication::translate("TleWriter",
                                               "its %1 %2 is not a whole number of 0 or more")
                       .arg(QLatin1String(OmmRecord::nameOf(key)), textOf(key)));
            whole.reset();
        }
        return whole;
    }

    // The value scaled to its decimals, refused unless it is at least 0 and below limit.
    std::optional<qint64> fixed(OmmKey key, int decimals, qint64 limit, const QString& range)
    {
        const std::optional<DecimalText> value = number(key);
        std::optional<qint64> scaled = value ? value->scaled(decimals) : std::nullopt;
        if (value && ((value->negative() && !value->isZero()) || !scaled || *scaled >= limit)) {
            refuse(QCoreApplication::translate("TleWriter", "its %1 %2 is outside %3")
                       .arg(QLatin1String(OmmRecord::nameOf(key)), textOf(key), range));
            scaled.reset();
        }
        return scaled;
    }

    const std::optional<QByteArray>& present(OmmKey key)
    {
        const std::optional<QByteArray>& text = record_[key];
        if (!text)
            refuse(QCoreApplication::translate("TleWriter", "it has no %1")
                       .arg(QCoreApplication::translate("TleWriter", OmmRecord::nameOf(key))));
        return text;
    }

    QString textOf(OmmKey key) const { return QString::fromUtf8(record_[key].value_or("")); }

    void refuse(const QString& reason)
    {
        if (reason_.isEmpty())
            reason_ = reason;
    }

private:
    const OmmRecord& record_;
    QString reason_;
};

// Columns 10-17: "1998-067A" as "98067A  ".
bool putDesignator(Line& line, QByteArrayView id)
{
    // Four digits of the year, a dash, three of the launch and one to three letters.
    if (id.size() < 9 || id.size() > 11 || id[4] != '-')
        return false;
    for (int i : {0, 1, 2, 3, 5, 6, 7}) {
        if (id[i] < '0' || id[i] > '9')
            return false;
    }
    for (qsizetype i = 8; i < id.size(); ++i) {
        if (id[i] < 'A' || id[i] > 'Z')
            return false;
    }
    std::memcpy(&line[9], id.data() + 2, 2);
    std::memcpy(&line[11], id.data() + 5, 3);
    std::memcpy(&line[14], id.data() + 8, static_cast<size_t>(id.size() - 8));
    return true;
}

// A whole number of fixed digits at a place of an ISO time; -1 where a digit is missing.
int digitsAt(QByteArrayView text, qsizetype at, int count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The day of the year of a date in the Gregorian calendar, 1 for 1 January; -1 for no such date.
// Worked out here rather than by QDate, as it is done for every object of an answer.
int dayOfYearOf(int year, int month, int day)
{
    constexpr std::array<int, 13> DaysBefore = {0,   0,   31,  59,  90,  120, 151,
                                                181, 212, 243, 273, 304, 334};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const std::array<int, 13> daysIn = {0,  31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31,
                                        30, 31};
    if (month < 1 || month > 12 || day < 1 || day > daysIn[static_cast<size_t>(month)])
        return -1;
    return DaysBefore[static_cast<size_t>(month)] + day + (leap && month > 2 ? 1 : 0);
}

// Columns 19-32 from "2008-09-20T12:25:40.104192": the year's last two digits, then the day of
// the year with its fraction to 8 decimals, rounded half away from zero.
bool putEpoch(Line& line, QByteArrayView iso)
{
    if (iso.endsWith('Z'))
        iso.chop(1);
    const int year = digitsAt(iso, 0, 4);
    const int month = digitsAt(iso, 5, 2);
    const int day = digitsAt(iso, 8, 2);
    const int hour = digitsAt(iso, 11, 2);
    const int minute = digitsAt(iso, 14, 2);
    const int second = digitsAt(iso, 17, 2);
    if (iso.size() < 19 || iso[4] != '-' || iso[7] != '-' || (iso[10] != 'T' && iso[10] != ' ') ||
        iso[13] != ':' || iso[16] != ':' || hour > 23 || minute > 59 || second > 59)
        return false;
    // The two digits stand for 1957 to 2056.
    const int dayOfYear = dayOfYearOf(year, month, day);
    if (dayOfYear < 0 || year < 1957 || year > 2056 || hour < 0 || minute < 0 || second < 0)
        return false;
    // The time of day in units of 10^-fractionDigits s; digits past nine are below any
    // precision the field keeps.
    qint64 units = (hour * 3600 + minute * 60 + second);
    int fractionDigits = 0;
    if (iso.size() > 19) {
        if (iso[19] != '.' || iso.size() == 20)
            return false;
        for (qsizetype i = 20; i < iso.size(); ++i) {
            if (iso[i] < '0' || iso[i] > '9')
                return false;
            if (fractionDigits < 9) {
                units = units * 10 + (iso[i] - '0');
                ++fractionDigits;
            }
        }
    }
    // The day's fraction times 10^8 is units * 10^8 / (86400 * 10^digits), and 10^8 / 86400 is
    // 31250 / 27: the product stays within 64 bits for nine digits.
    const qint64 numerator = units * 31250;
    const qint64 denominator = 27 * PowersOfTen[static_cast<size_t>(fractionDigits)];
    qint64 fraction = numerator / denominator;
    if (2 * (numerator % denominator) >= denominator)
        ++fraction;
    // Rounded up to the next midnight: day 366.0 of a common year is still read right.
    const bool nextDay = fraction == PowersOfTen[8];
    if (nextDay)
        fraction = 0;
    putNumber(line, 20, 2, year % 100, '0');
    putNumber(line, 23, 3, dayOfYear + (nextDay ? 1 : 0), '0');
    put(line, 24, '.');
    putNumber(line, 32, 8, fraction, '0');
    return true;
}

// Columns of a value written "%W.Df": the integer part right-aligned, then the point and the
// decimals, ending in lastColumn.
void putFixed(Line& line, int lastColumn, int width, int decimals, qint64 scaled)
{
    const qint64 unit = PowersOfTen[static_cast<size_t>(decimals)];
    putNumber(line, lastColumn, decimals, scaled % unit, '0');
    put(line, lastColumn - decimals, '.');
    putNumber(line, lastColumn - decimals - 1, width - decimals - 1, scaled / unit, ' ');
}

// Eight columns " 12345-4": a sign, five digits with the point assumed before them and a signed
// power of ten. Values below the smallest power the field writes are written with leading
// zeros; empty when a value is 1e9 or more.
bool putMantissa(Line& line, int firstColumn, const DecimalText& value)
{
    constexpr int SmallestExponent = -9;
    DecimalText::Mantissa mantissa = value.fiveDigitMantissa();
    if (mantissa.exponent > 9)
        return false;
    if (mantissa.exponent < SmallestExponent) {
        mantissa.digits = static_cast<int>(value.scaled(5 - SmallestExponent).value_or(0));
        mantissa.exponent = SmallestExponent;
    }
    if (mantissa.digits == 0)
        mantissa.exponent = 0;
    put(line, firstColumn, value.negative() && mantissa.digits != 0 ? '-' : ' ');
    putNumber(line, firstColumn + 5, 5, mantissa.digits, '0');
    // A zero is written "00000-0", the commoner of the site's two forms; any other value with
    // an exponent of 0 "+0", as the site writes it.
    put(line, firstColumn + 6, mantissa.digits != 0 && mantissa.exponent >= 0 ? '+' : '-');
    put(line, firstColumn + 7, static_cast<char>('0' + std::abs(mantissa.exponent)));
    return true;
}

// Line 1 or 2 with its checksum and line end, at to.
char* copyLine(char* to, Line& line)
{
    put(line, LineLength,
        static_cast<char>('0' + *TleChecksum::computed(QByteArrayView(line.data(), LineLength))));
    std::memcpy(to, line.data(), LineLength);
    to[LineLength] = '\r';
    to[LineLength + 1] = '\n';
    return to + LineLength + 2;
}

// The three lines, the name padded with blanks to its columns. The output grows once for all
// three: this is done for every object of an answer.
void appendSet(QByteArray& out, QByteArrayView name, Line& line1, Line& line2)
{
    const qsizetype padding = std::max<qsizetype>(0, TleName::Columns - name.size());
    const qsizetype start = out.size();
    out.resize(start + name.size() + padding + 2 + 2 * (LineLength + 2));
    char* to = out.data() + start;
    // A copy, not memcpy: a name of nothing has no data to point at.
    to = std::copy(name.begin(), name.end(), to);
    std::memset(to, ' ', static_cast<size_t>(padding));
    to += padding;
    *to++ = '\r';
    *to++ = '\n';
    to = copyLine(to, line1);
    copyLine(to, line2);
}
} // namespace

QString TleWriter::append(const OmmRecord& record, QByteArray& out,
                          std::optional<QByteArray>* renamed) const
{
    if (!record.fault.isEmpty())
        return record.fault;
    RecordValues values(record);
    Line line1;
    Line line2;
    line1.fill(' ');
    line2.fill(' ');
    put(line1, 1, '1');
    put(line2, 1, '2');

    const std::optional<QByteArray>& name = values.present(OmmKey::ObjectName);
    const std::optional<qint64> number = values.count(OmmKey::NoradCatId);
    if (number && *number > CatalogueNumber::Largest)
        values.refuse(QCoreApplication::translate(
                          "TleWriter", "its catalogue number is past %1, the largest the TLE "
                                       "columns can carry")
                          .arg(CatalogueNumber::Largest));
    else if (number && *number >= 100'000 && sixDigitNumbers_ == SixDigitNumbers::LeaveOut)
        values.refuse(QCoreApplication::translate("TleWriter",
                                                  "its catalogue number has six digits and "
                                                  "SixDigitNumbers=leave-out is set"));
    else if (number) {
        const auto columns = *CatalogueNumber::write(static_cast<int>(*number));
        std::memcpy(&line1[2], columns.data(), columns.size());
        std::memcpy(&line2[2], columns.data(), columns.size());
    }

    if (const std::optional<QByteArray>& classification =
            values.present(OmmKey::ClassificationType)) {
        if (classification->size() != 1 || classification->front() < 'A' ||
            classification->front() > 'Z')
            values.refuse(QCoreApplication::translate(
                              "TleWriter", "its CLASSIFICATION_TYPE \"%1\" is not one letter")
                              .arg(QString::fromUtf8(*classification)));
        else
            put(line1, 8, classification->front());
    }
    // An object of unknown origin has no designator; its columns stay blank then.
    if (const std::optional<QByteArray>& id = record[OmmKey::ObjectId];
        id && !putDesignator(line1, *id))
        values.refuse(QCoreApplication::translate(
                          "TleWriter", "its OBJECT_ID \"%1\" is not an international designator")
                          .arg(QString::fromUtf8(*id)));
    if (const std::optional<QByteArray>& epoch = values.present(OmmKey::Epoch);
        epoch && !putEpoch(line1, *epoch))
        values.refuse(QCoreApplication::translate(
                          "TleWriter", "its EPOCH \"%1\" is not a time from 1957 to 2056")
                          .arg(QString::fromUtf8(*epoch)));

    if (const std::optional<DecimalText> dot = values.number(OmmKey::MeanMotionDot)) {
        const std::optional<qint64> scaled = dot->scaled(8);
        if (!scaled || *scaled >= PowersOfTen[8]) {
            values.refuse(
                QCoreApplication::translate("TleWriter", "its MEAN_MOTION_DOT %1 is 1 or more")
                    .arg(values.textOf(OmmKey::MeanMotionDot)));
        } else {
            // A negative value keeps its sign when it rounds to zero, as the site writes it.
            put(line1, 34, dot->negative() ? '-' : ' ');
            put(line1, 35, '.');
            putNumber(line1, 43, 8, *scaled, '0');
        }
    }
    for (const auto& [key, column] :
         {std::pair{OmmKey::MeanMotionDdot, 45}, std::pair{OmmKey::Bstar, 54}}) {
        if (const std::optional<DecimalText> value = values.number(key);
            value && !putMantissa(line1, column, *value))
            values.refuse(QCoreApplication::translate("TleWriter", "its %1 %2 is 1e9 or more")
                              .arg(QLatin1String(OmmRecord::nameOf(key)), values.textOf(key)));
    }
    if (const std::optional<qint64> type = values.count(OmmKey::EphemerisType)) {
        if (*type > 9)
            values.refuse(QCoreApplication::translate(
                              "TleWriter", "its EPHEMERIS_TYPE %1 has more than one digit")
                              .arg(*type));
        else
            put(line1, 63, static_cast<char>('0' + *type));
    }
    // Only the last digits fit: the site writes them so too.
    if (const std::optional<qint64> set = values.count(OmmKey::ElementSetNo))
        putNumber(line1, 68, 4, *set % 10'000, ' ');

    const QString angleRange = QCoreApplication::translate("TleWriter", "0 to 999.9999");
    for (const auto& [key, lastColumn] :
         {std::pair{OmmKey::Inclination, 16}, std::pair{OmmKey::RaOfAscNode, 25},
          std::pair{OmmKey::ArgOfPericenter, 42}, std::pair{OmmKey::MeanAnomaly, 51}}) {
        if (const std::optional<qint64> angle = values.fixed(key, 4, 10'000'000, angleRange))
            putFixed(line2, lastColumn, 8, 4, *angle);
    }
    if (const std::optional<qint64> eccentricity =
            values.fixed(OmmKey::Eccentricity, 7, PowersOfTen[7],
                         QCoreApplication::translate("TleWriter", "0 to 0.9999999")))
        putNumber(line2, 33, 7, *eccentricity, '0');
    if (const std::optional<qint64> motion = values.fixed(
            OmmKey::MeanMotion, 8, 100 * PowersOfTen[8],
            QCoreApplication::translate("TleWriter", "0 to 99.99999999 revolutions a day")))
        putFixed(line2, 63, 11, 8, *motion);
    if (const std::optional<qint64> revolution = values.count(OmmKey::RevAtEpoch))
        putNumber(line2, 68, 5, *revolution % 100'000, ' ');

    if (!values.reason().isEmpty())
        return values.reason();
    if (TleName::isWrittenAsSent(*name)) {
        appendSet(out, *name, line1, line2);
        return QString();
    }
    const QByteArray written = TleName::of(*name, record[OmmKey::ObjectId].value_or(QByteArray()));
    if (renamed && written != *name)
        *renamed = written;
    appendSet(out, written, line1, line2);
    return QString();
}
