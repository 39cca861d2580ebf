#include "TleTrustReport.h"

#include "CatalogueNumber.h"
#include "LocaleText.h"
#include "TleChecksum.h"
#include "TleDecoder.h"
#include "TleEpoch.h"
#include "TleNumber.h"
#include "TleOrbit.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

namespace {
const QLatin1String CrLf("\r\n");
QString unknown()
{
    return QCoreApplication::translate("TleTrustReport", "unknown");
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

void appendChecksum(QString& out, const QString& label, QStringView line)
{
    out += label;
    const std::optional<int> computed = TleChecksum::computed(line);
    const std::optional<int> stated = TleChecksum::stated(line);
    if (!computed) {
        out += QCoreApplication::translate("TleTrustReport",
                                           "unknown, the line is shorter than 69 characters");
    } else if (!stated) {
        out += QCoreApplication::translate("TleTrustReport", "unknown, column 69 holds no digit");
    } else if (*stated == *computed) {
        out += QCoreApplication::translate("TleTrustReport", "valid");
    } else {
        out += QCoreApplication::translate("TleTrustReport",
                                           "wrong, the line says %1 but its digits give %2")
                   .arg(*stated)
                   .arg(*computed);
    }
    out += CrLf;
}

void appendCatalogueNumber(QString& out, int number, QStringView field)
{
    out += QString::number(number);
    // The number is always printed in digits; the field as written is added only when
    // CatalogueNumber reports that it was written with a letter.
    if (CatalogueNumber::writtenWithLetter(field)) {
        out += QCoreApplication::translate("TleTrustReport", " (written %1)").arg(field);
    }
}

void appendCatalogueNumbers(QString& out, QStringView line1, QStringView line2)
{
    out += QCoreApplication::translate("TleTrustReport", "Catalogue number: ");
    const QStringView field1 = wholeField(line1, QLatin1Char('1'), TleField::CatNo);
    const QStringView field2 = wholeField(line2, QLatin1Char('2'), TleField::CatNo);
    const std::optional<int> number1 = CatalogueNumber::read(field1);
    const std::optional<int> number2 = CatalogueNumber::read(field2);
    // If either line is unreadable, the whole number is unknown, rather than the one readable side
    // being shown.
    if (!number1 || !number2) {
        out += unknown();
    } else if (*number1 == *number2) {
        appendCatalogueNumber(out, *number1, field1);
    } else {
        out += QCoreApplication::translate("TleTrustReport", "line 1 says ");
        appendCatalogueNumber(out, *number1, field1);
        out += QCoreApplication::translate("TleTrustReport", ", line 2 says ");
        appendCatalogueNumber(out, *number2, field2);
        out += QCoreApplication::translate("TleTrustReport", "; they differ");
    }
    out += CrLf;
}

// "%1 days" with the age written to a tenth: the count a language's plural follows is the whole
// days of the age as written ("1,5 jour", "2,0 jours").
QString daysText(const char* sentence, double days, const LocaleText& forms)
{
    // Rounding to tenths before taking whole days keeps the plural in step with the printed value:
    // an age of 1.96 gives written 2.0 and a count of 2, where flooring 1.96 directly would give
    // 1.
    const double written = std::round(days * 10) / 10;
    return QCoreApplication::translate("TleTrustReport", sentence, nullptr,
                                       static_cast<int>(std::floor(written)))
        .arg(forms.decimal(days, 1));
}

void appendEpoch(QString& out, QStringView line1, const QDateTime& now, const LocaleText& forms)
{
    const std::optional<TleEpoch> epoch =
        TleEpoch::read(wholeField(line1, QLatin1Char('1'), TleField::UDD));
    out += QCoreApplication::translate("TleTrustReport", "Epoch: ");
    if (epoch) {
        const auto [day, time] = epoch->utcDayAndTime();
        forms.appendDate(out, day);
        out += QLatin1Char(' ');
        forms.appendClock(out, time);
        out += QLatin1String(" UTC");
    } else {
        out += unknown();
    }
    out += CrLf;
    out += QCoreApplication::translate("TleTrustReport", "Age: ");
    if (!epoch) {
        out += unknown();
    } else if (const double age = epoch->ageDays(now); age < 0) {
        out += daysText(QT_TRANSLATE_N_NOOP("TleTrustReport", "the epoch is %1 days in the future"),
                        -age, forms);
    } else {
        out += daysText(QT_TRANSLATE_N_NOOP("TleTrustReport", "%1 days"), age, forms);
        if (age > TleTrustReport::PoorAfterDays)
            out +=
                QCoreApplication::translate("TleTrustReport", ", old: positions from it are poor");
        else if (age > TleTrustReport::OldAfterDays)
            out += QCoreApplication::translate("TleTrustReport", ", old");
    }
    out += CrLf;
}

// measure is a pointer to a TleOrbit member, so one helper prints each of the four values with its
// own decimals and unit.
void appendMeasure(QString& out, const QString& label, const std::optional<TleOrbit>& orbit,
                   double TleOrbit::*measure, int decimals, const QString& unit,
                   const LocaleText& forms)
{
    out += label;
    if (orbit) {
        forms.appendDecimal(out, (*orbit).*measure, decimals);
        out += unit;
    } else {
        out += unknown();
    }
}

void appendOrbit(QString& out, QStringView line2, const LocaleText& forms)
{
    const auto field = [line2](TleField which) {
        return wholeField(line2, QLatin1Char('2'), which);
    };
    const std::optional<double> motion = TleNumber::decimal(field(TleField::RD));
    const std::optional<double> eccentricity =
        TleNumber::assumedPointFraction(field(TleField::EALD));
    const std::optional<double> inclination = TleNumber::decimal(field(TleField::Inc));
    // The orbit is worked out only when all three fields read; any one unreadable field makes all
    // four measures unknown. fromMeanElements can still refuse the values it is given.
    const std::optional<TleOrbit> orbit =
        motion && eccentricity && inclination
            ? TleOrbit::fromMeanElements(*motion, *eccentricity, *inclination)
            : std::nullopt;
    const QString km = QStringLiteral(" km");
    appendMeasure(out, QCoreApplication::translate("TleTrustReport", "Period: "), orbit,
                  &TleOrbit::periodMinutes, 3, QStringLiteral(" min"), forms);
    out += CrLf;
    appendMeasure(out, QCoreApplication::translate("TleTrustReport", "Semi-major axis: "), orbit,
                  &TleOrbit::semiMajorAxisKm, 2, km, forms);
    out += CrLf;
    appendMeasure(out, QCoreApplication::translate("TleTrustReport", "Apogee height: "), orbit,
                  &TleOrbit::apogeeKm, 2, km, forms);
    out += CrLf;
    // The last measure gets no CR LF, so the report ends without a line break.
    appendMeasure(out, QCoreApplication::translate("TleTrustReport", "Perigee height: "), orbit,
                  &TleOrbit::perigeeKm, 2, km, forms);
}
} // namespace

QString TleTrustReport::of(QStringView line1, QStringView line2, const QDateTime& now)
{
    QString out;
    out.reserve(512);
    appendChecksum(out, QCoreApplication::translate("TleTrustReport", "Checksum of line 1: "),
                   line1);
    appendChecksum(out, QCoreApplication::translate("TleTrustReport", "Checksum of line 2: "),
                   line2);
    appendCatalogueNumbers(out, line1, line2);
    // The locale's forms are fetched once and passed down, so the epoch, age and orbit lines all
    // use the same ones.
    const LocaleText& forms = LocaleText::current();
    appendEpoch(out, line1, now, forms);
    appendOrbit(out, line2, forms);
    return out;
}
