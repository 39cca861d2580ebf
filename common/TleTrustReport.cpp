#include "TleTrustReport.h"

#include "CatalogueNumber.h"
#include "LocaleText.h"
#include "TleChecksum.h"
#include "TleDecoder.h"
#include "TleEpoch.h"
#include "TleNumber.h"
#include "TleOrbit.h"
#include "TranslatedOnce.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {
constexpr QLatin1String CrLf("\r\n");

// The report written piece by piece into room taken once: QString::append checks for sharing and
// for room on every piece, and a report has some fifty pieces and a large catalogue 30,000 sets.
class ReportText
{
public:
    ReportText(qsizetype room, const LocaleText& forms)
        : text_(room, Qt::Uninitialized), forms_(forms)
    {}
    // take_ points at this very object.
    ReportText(const ReportText&) = delete;
    ReportText& operator=(const ReportText&) = delete;

    ReportText& operator<<(QStringView piece)
    {
        std::copy(piece.utf16(), piece.utf16() + piece.size(), room(piece.size()));
        return *this;
    }

    ReportText& operator<<(QLatin1String piece)
    {
        std::copy(piece.begin(), piece.end(), room(piece.size()));
        return *this;
    }

    // Values in the locale's forms.
    void date(const QDate& date) { forms_.writeDate(date, take_); }
    void clock(const QTime& time) { forms_.writeClock(time, take_); }
    void decimal(double value, int decimals) { forms_.writeDecimal(value, decimals, take_); }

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
    const LocaleText& forms_;
    const LocaleText::Take take_ = [this](QStringView piece) { *this << piece; };
};

// A sentence with values to fill in, split once where they go: QString::arg looks for them and
// makes a string on every call.
class Sentence
{
public:
    Sentence() = default;

    // Its %1 up to %`values` stand for the values, as QString::arg fills them in.
    Sentence(const QString& text, int values)
    {
        const QStringView view(text);
        qsizetype from = 0;
        for (qsizetype at = 0; at + 1 < view.size(); ++at) {
            const int number = view[at + 1].unicode() - u'0';
            if (view[at] != u'%' || number < 1 || number > values)
                continue;
            pieces_.append({view.sliced(from, at - from).toString(), number});
            from = at + 2;
            ++at;
        }
        pieces_.append({view.sliced(from).toString(), 0});
    }

    // `value` writes the value of the number it is given.
    template <typename Value>
    void appendTo(ReportText& out, Value value) const
    {
        for (const Piece& piece : pieces_) {
            out << piece.text;
            if (piece.value > 0)
                value(piece.value);
        }
    }

private:
    struct Piece
    {
        QString text;
        // The number of the value after the text; 0 for none.
        int value;
    };
    QList<Piece> pieces_;
};

// A sentence with a count of days, in the plural form the count chooses, translated when a count
// is first met: a language has a few forms, each kept once for the thousands of counts that share
// it.
class CountedSentence
{
public:
    explicit CountedSentence(const char* source) : source_(source) {}

    const Sentence& of(int count)
    {
        auto form = formOfCount_.constFind(count);
        if (form == formOfCount_.cend()) {
            const QString text =
                QCoreApplication::translate("TleTrustReport", source_, nullptr, count);
            qsizetype index = texts_.indexOf(text);
            if (index < 0) {
                index = texts_.size();
                texts_.append(text);
                forms_.append(Sentence(text, 1));
            }
            form = formOfCount_.insert(count, index);
        }
        return forms_.at(*form);
    }

private:
    const char* source_;
    QHash<int, qsizetype> formOfCount_;
    QStringList texts_;
    QList<Sentence> forms_;
};

// The report's words in the application's language, translated once for every set reported on.
struct Texts
{
    QString checksumOfLine1;
    QString checksumOfLine2;
    QString valid;
    QString shortLine;
    QString noCheckDigit;
    Sentence wrongCheckDigit;
    QString catalogueNumber;
    Sentence writtenAs;
    QString line1Says;
    QString line2Says;
    QString theyDiffer;
    QString epoch;
    QString age;
    QString old;
    QString poor;
    QString period;
    QString semiMajorAxis;
    QString apogee;
    QString perigee;
    QString unknown;
    CountedSentence days{QT_TRANSLATE_N_NOOP("TleTrustReport", "%1 days")};
    CountedSentence daysAhead{
        QT_TRANSLATE_N_NOOP("TleTrustReport", "the epoch is %1 days in the future")};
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
    text.wrongCheckDigit =
        Sentence(QCoreApplication::translate("TleTrustReport",
                                             "wrong, the line says %1 but its digits give %2"),
                 2);
    text.catalogueNumber = QCoreApplication::translate("TleTrustReport", "Catalogue number: ");
    text.writtenAs = Sentence(QCoreApplication::translate("TleTrustReport", " (written %1)"), 1);
    text.line1Says = QCoreApplication::translate("TleTrustReport", "line 1 says ");
    text.line2Says = QCoreApplication::translate("TleTrustReport", ", line 2 says ");
    text.theyDiffer = QCoreApplication::translate("TleTrustReport", "; they differ");
    text.epoch = QCoreApplication::translate("TleTrustReport", "Epoch: ");
    text.age = QCoreApplication::translate("TleTrustReport", "Age: ");
    text.old = QCoreApplication::translate("TleTrustReport", ", old");
    text.poor = QCoreApplication::translate("TleTrustReport", ", old: positions from it are poor");
    text.period = QCoreApplication::translate("TleTrustReport", "Period: ");
    text.semiMajorAxis = QCoreApplication::translate("TleTrustReport", "Semi-major axis: ");
    text.apogee = QCoreApplication::translate("TleTrustReport", "Apogee height: ");
    text.perigee = QCoreApplication::translate("TleTrustReport", "Perigee height: ");
    text.unknown = QCoreApplication::translate("TleTrustReport", "unknown");
    return text;
}

Texts& texts()
{
    static TranslatedOnce<Texts> once(translatedTexts);
    return once.current();
}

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
    if (!computed) {
        out << text.shortLine;
    } else if (!stated) {
        out << text.noCheckDigit;
    } else if (*stated == *computed) {
        out << text.valid;
    } else {
        text.wrongCheckDigit.appendTo(
            out, [&](int number) { out << digitText(number == 1 ? *stated : *computed); });
    }
    out << CrLf;
}

void appendCatalogueNumber(ReportText& out, const Texts& text, int number, QStringView field)
{
    std::array<char, 16> digits{};
    out << QLatin1String(digits.data(),
                         std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
    if (CatalogueNumber::writtenWithLetter(field))
        text.writtenAs.appendTo(out, [&](int) { out << field; });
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

// The age in days, written to a tenth, in its sentence: the count a language's plural follows is
// the whole days of the age as written ("1,5 jour", "2,0 jours").
void appendDays(ReportText& out, CountedSentence& sentence, double days)
{
    const auto count = static_cast<int>(std::floor(std::round(days * 10) / 10));
    sentence.of(count).appendTo(out, [&](int) { out.decimal(days, 1); });
}

void appendEpoch(ReportText& out, Texts& text, QStringView line1, const QDateTime& now)
{
    const std::optional<TleEpoch> epoch =
        TleEpoch::read(wholeField(line1, QLatin1Char('1'), TleField::UDD));
    out << text.epoch;
    if (epoch) {
        const auto [day, time] = epoch->utcDayAndTime();
        out.date(day);
        out << QLatin1String(" ");
        out.clock(time);
        out << QLatin1String(" UTC");
    } else {
        out << text.unknown;
    }
    out << CrLf << text.age;
    if (!epoch) {
        out << text.unknown;
    } else if (const double age = epoch->ageDays(now); age < 0) {
        appendDays(out, text.daysAhead, -age);
    } else {
        appendDays(out, text.days, age);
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
    if (orbit) {
        out.decimal((*orbit).*measure, decimals);
        out << unit;
    } else {
        out << text.unknown;
    }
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
    // Room for the report in any of the suite's languages, grown only for one with nearly every
    // fault, and small enough for the allocator's quickest sizes (512 was not).
    ReportText out(480, LocaleText::current());
    Texts& text = texts();
    appendChecksum(out, text, text.checksumOfLine1, line1);
    appendChecksum(out, text, text.checksumOfLine2, line2);
    appendCatalogueNumbers(out, text, line1, line2);
    appendEpoch(out, text, line1, now);
    appendOrbit(out, text, line2);
    return out.take();
}
