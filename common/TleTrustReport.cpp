#include "TleTrustReport.h"

#include "CatalogueNumber.h"
#include "TleChecksum.h"
#include "TleDecoder.h"
#include "TleEpoch.h"
#include "TleNumber.h"
#include "TleOrbit.h"
#include "TranslatedOnce.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace {
constexpr QStringView CrLf = u"\r\n";

// The report's words in the application's language, translated once for every set reported on.
struct Texts
{
    QString checksumOfLine1;
    QString checksumOfLine2;
    QString valid;
    QString shortLine;
    QString noCheckDigit;
    QString wrongCheckDigit;
    QString catalogueNumber;
    QString writtenAs;
    QString line1Says;
    QString line2Says;
    QString theyDiffer;
    QString epoch;
    QString age;
    QString days;
    QString daysAhead;
    QString old;
    QString poor;
    QString period;
    QString semiMajorAxis;
    QString apogee;
    QString perigee;
    QString unknown;
};

Texts translatedTexts()
{
    Texts text;
    text.checksumOfLine1 = QCoreApplication::translate("TleTrustReport", "Checksum of line 1: ");
    text.checksumOfLine2 = QCoreApplication::translate("TleTrustReport", "Checksum of line 2: ");
    text.valid = QCoreApplication::translate("TleTrustReport", "valid");
    text.shortLine = QCoreApplication::translate("TleTrustReport",
                                                 "unknown, the line is shorter than 69 characters");
    text.noCheckDigit =
        QCoreApplication::translate("TleTrustReport", "unknown, column 69 holds no digit");
    text.wrongCheckDigit = QCoreApplication::translate(
        "TleTrustReport", "wrong, the line says %1 but its digits give %2");
    text.catalogueNumber = QCoreApplication::translate("TleTrustReport", "Catalogue number: ");
    text.writtenAs = QCoreApplication::translate("TleTrustReport", " (written %1)");
    text.line1Says = QCoreApplication::translate("TleTrustReport", "line 1 says ");
    text.line2Says = QCoreApplication::translate("TleTrustReport", ", line 2 says ");
    text.theyDiffer = QCoreApplication::translate("TleTrustReport", "; they differ");
    text.epoch = QCoreApplication::translate("TleTrustReport", "Epoch: ");
    text.age = QCoreApplication::translate("TleTrustReport", "Age: ");
    text.days = QCoreApplication::translate("TleTrustReport", "%1 days");
    text.daysAhead =
        QCoreApplication::translate("TleTrustReport", "the epoch is %1 days in the future");
    text.old = QCoreApplication::translate("TleTrustReport", ", old");
    text.poor = QCoreApplication::translate("TleTrustReport", ", old: positions from it are poor");
    text.period = QCoreApplication::translate("TleTrustReport", "Period: ");
    text.semiMajorAxis = QCoreApplication::translate("TleTrustReport", "Semi-major axis: ");
    text.apogee = QCoreApplication::translate("TleTrustReport", "Apogee height: ");
    text.perigee = QCoreApplication::translate("TleTrustReport", "Perigee height: ");
    text.unknown = QCoreApplication::translate("TleTrustReport", "unknown");
    return text;
}

const Texts& texts()
{
    static TranslatedOnce<Texts> once(translatedTexts);
    return once.current();
}

// The report written piece by piece into room taken once. QString::append checks for sharing
// and for room on every piece, and += of a QStringBuilder grows the string on most calls; a
// report has some forty pieces and a large catalogue 30,000 sets.
class ReportText
{
public:
    explicit ReportText(qsizetype room) : text_(room, Qt::Uninitialized) {}

    ReportText& operator<<(QStringView piece)
    {
        std::memcpy(room(piece.size()), piece.utf16(),
                    static_cast<size_t>(piece.size()) * sizeof(char16_t));
        return *this;
    }

    ReportText& operator<<(QLatin1String piece)
    {
        char16_t* to = room(piece.size());
        for (const char c : piece)
            *to++ = static_cast<unsigned char>(c);
        return *this;
    }

    QString take()
    {
        text_.truncate(size_);
        return std::move(text_);
    }

private:
    // Where the next `size` characters go, the text grown first where they do not fit.
    char16_t* room(qsizetype size)
    {
        if (size_ + size > text_.size())
            text_.resize(std::max(2 * text_.size(), size_ + size));
        char16_t* const to = reinterpret_cast<char16_t*>(text_.data()) + size_;
        size_ += size;
        return to;
    }

    QString text_;
    qsizetype size_ = 0;
};

// The pattern with %1, %2 and so on standing for the values in turn, as QString::arg fills them
// in, without the strings arg makes on the way.
template <typename Value>
void appendFilledIn(ReportText& out, const QString& pattern, std::initializer_list<Value> values)
{
    const QStringView text(pattern);
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(u'%'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'%', at + 1)) {
        const auto value = static_cast<size_t>(text[at + 1].unicode() - '1');
        if (value >= values.size())
            continue;
        out << text.sliced(from, at - from) << values.begin()[value];
        from = at + 2;
    }
    out << text.sliced(from);
}

// A value rounded to that many decimals, written without the cost of a general conversion.
class Fixed
{
public:
    Fixed(double value, int decimals)
    {
        constexpr std::array<double, 4> Scales = {1, 10, 100, 1000};
        qint64 scaled = std::llround(std::fabs(value) * Scales.at(static_cast<size_t>(decimals)));
        const bool negative = value < 0 && scaled != 0;
        char* at = digits_.data() + digits_.size();
        for (int place = 0; place <= decimals || scaled > 0; ++place) {
            if (place == decimals && decimals > 0)
                *--at = '.';
            *--at = static_cast<char>('0' + scaled % 10);
            scaled /= 10;
        }
        if (negative)
            *--at = '-';
        start_ = at - digits_.data();
    }

    QLatin1String text() const
    {
        return QLatin1String(digits_.data() + start_, digits_.data() + digits_.size());
    }

private:
    std::array<char, 32> digits_{};
    qsizetype start_ = 0;
};

QLatin1String digitText(int digit)
{
    static constexpr char Digits[] = "0123456789";
    return QLatin1String(Digits + digit, 1);
}

// A field of a line that is of its kind and long enough to hold all of it; empty otherwise, so
// that a line of another kind or one cut short reads as unknown rather than as a wrong value.
QStringView wholeField(QStringView line, QChar kind, TleField field)
{
    const QStringView slot = cutTleField(line, field);
    if (line.isEmpty() || line.front() != kind || slot.size() < tleFieldColumns(field).width)
        return {};
    return slot;
}

void appendChecksum(ReportText& out, const Texts& text, const QString& label, QStringView line)
{
    out << label;
    const std::optional<int> computed = TleChecksum::computed(line);
    const std::optional<int> stated = TleChecksum::stated(line);
    if (!computed)
        out << text.shortLine;
    else if (!stated)
        out << text.noCheckDigit;
    else if (*stated == *computed)
        out << text.valid;
    else
        appendFilledIn(out, text.wrongCheckDigit, {digitText(*stated), digitText(*computed)});
    out << CrLf;
}

void appendCatalogueNumber(ReportText& out, const Texts& text, int number, QStringView field)
{
    out << Fixed(number, 0).text();
    if (CatalogueNumber::writtenWithLetter(field))
        appendFilledIn(out, text.writtenAs, {field});
}

void appendCatalogueNumbers(ReportText& out, const Texts& text, QStringView line1,
                            QStringView line2)
{
    out << text.catalogueNumber;
    const QStringView field1 = wholeField(line1, QLatin1Char('1'), TleField::CatNo);
    const QStringView field2 = wholeField(line2, QLatin1Char('2'), TleField::CatNo);
    const std::optional<int> number1 = CatalogueNumber::read(field1);
    const std::optional<int> number2 = CatalogueNumber::read(field2);
    if (!number1 || !number2) {
        out << text.unknown;
    } else if (*number1 == *number2) {
        appendCatalogueNumber(out, text, *number1, field1);
    } else {
        out << text.line1Says;
        appendCatalogueNumber(out, text, *number1, field1);
        out << text.line2Says;
        appendCatalogueNumber(out, text, *number2, field2);
        out << text.theyDiffer;
    }
    out << CrLf;
}

void appendEpoch(ReportText& out, const Texts& text, QStringView line1, const QDateTime& now)
{
    const std::optional<TleEpoch> epoch =
        TleEpoch::read(wholeField(line1, QLatin1Char('1'), TleField::UDD));
    if (!epoch) {
        out << text.epoch << text.unknown << CrLf << text.age << text.unknown << CrLf;
        return;
    }
    out << text.epoch << epoch->utcText() << CrLf << text.age;
    const double age = epoch->ageDays(now);
    if (age < 0) {
        appendFilledIn(out, text.daysAhead, {Fixed(-age, 1).text()});
    } else {
        appendFilledIn(out, text.days, {Fixed(age, 1).text()});
        if (age > TleTrustReport::PoorAfterDays)
            out << text.poor;
        else if (age > TleTrustReport::OldAfterDays)
            out << text.old;
    }
    out << CrLf;
}

void appendMeasure(ReportText& out, const Texts& text, const QString& label,
                   const std::optional<TleOrbit>& orbit, double TleOrbit::*measure, int decimals,
                   QLatin1String unit)
{
    out << label;
    if (orbit)
        out << Fixed((*orbit).*measure, decimals).text() << unit;
    else
        out << text.unknown;
}

void appendOrbit(ReportText& out, const Texts& text, QStringView line2)
{
    const auto field = [line2](TleField which) {
        return wholeField(line2, QLatin1Char('2'), which);
    };
    const std::optional<double> motion = TleNumber::decimal(field(TleField::RD));
    const std::optional<double> eccentricity =
        TleNumber::assumedPointFraction(field(TleField::EALD));
    const std::optional<double> inclination = TleNumber::decimal(field(TleField::Inc));
    const std::optional<TleOrbit> orbit =
        motion && eccentricity && inclination
            ? TleOrbit::fromMeanElements(*motion, *eccentricity, *inclination)
            : std::nullopt;
    const QLatin1String km(" km");
    appendMeasure(out, text, text.period, orbit, &TleOrbit::periodMinutes, 3,
                  QLatin1String(" min"));
    out << CrLf;
    appendMeasure(out, text, text.semiMajorAxis, orbit, &TleOrbit::semiMajorAxisKm, 2, km);
    out << CrLf;
    appendMeasure(out, text, text.apogee, orbit, &TleOrbit::apogeeKm, 2, km);
    out << CrLf;
    appendMeasure(out, text, text.perigee, orbit, &TleOrbit::perigeeKm, 2, km);
}
} // namespace

QString TleTrustReport::of(QStringView line1, QStringView line2, const QDateTime& now)
{
    // Room for the report in any of the suite's languages, so that it is never grown.
    ReportText out(512);
    const Texts& text = texts();
    appendChecksum(out, text, text.checksumOfLine1, line1);
    appendChecksum(out, text, text.checksumOfLine2, line2);
    appendCatalogueNumbers(out, text, line1, line2);
    appendEpoch(out, text, line1, now);
    appendOrbit(out, text, line2);
    return out.take();
}
