#include "TleTrustReport.h"

#include "CatalogueNumber.h"
#include "TleChecksum.h"
#include "TleDecoder.h"
#include "TleEpoch.h"
#include "TleNumber.h"
#include "TleOrbit.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <optional>

namespace {
const QLatin1String CrLf("\r\n");
QString unknown()
{
    return QCoreApplication::translate("TleTrustReport", "unknown");
}

// The value rounded to that many decimals, written without the cost of a general conversion:
// a large catalogue holds 30,000 sets.
void appendFixed(QString& out, double value, int decimals)
{
    constexpr std::array<double, 4> Scales = {1, 10, 100, 1000};
    qint64 scaled = std::llround(std::fabs(value) * Scales.at(static_cast<size_t>(decimals)));
    const bool negative = value < 0 && scaled != 0;
    std::array<char, 32> text{};
    char* at = text.data() + text.size();
    for (int place = 0; place <= decimals || scaled > 0; ++place) {
        if (place == decimals && decimals > 0)
            *--at = '.';
        *--at = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    }
    if (negative)
        *--at = '-';
    out += QLatin1String(at, text.data() + text.size());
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

void appendEpoch(QString& out, QStringView line1, const QDateTime& now)
{
    const std::optional<TleEpoch> epoch =
        TleEpoch::read(wholeField(line1, QLatin1Char('1'), TleField::UDD));
    out += QCoreApplication::translate("TleTrustReport", "Epoch: ");
    out += epoch ? epoch->utcText() : unknown();
    out += CrLf;
    out += QCoreApplication::translate("TleTrustReport", "Age: ");
    if (!epoch) {
        out += unknown();
    } else if (const double age = epoch->ageDays(now); age < 0) {
        QString days;
        appendFixed(days, -age, 1);
        out += QCoreApplication::translate("TleTrustReport", "the epoch is %1 days in the future")
                   .arg(days);
    } else {
        QString days;
        appendFixed(days, age, 1);
        out += QCoreApplication::translate("TleTrustReport", "%1 days").arg(days);
        if (age > TleTrustReport::PoorAfterDays)
            out +=
                QCoreApplication::translate("TleTrustReport", ", old: positions from it are poor");
        else if (age > TleTrustReport::OldAfterDays)
            out += QCoreApplication::translate("TleTrustReport", ", old");
    }
    out += CrLf;
}

void appendMeasure(QString& out, const QString& label, const std::optional<TleOrbit>& orbit,
                   double TleOrbit::*measure, int decimals, QLatin1String unit)
{
    out += label;
    if (orbit) {
        appendFixed(out, (*orbit).*measure, decimals);
        out += unit;
    } else {
        out += unknown();
    }
}

void appendOrbit(QString& out, QStringView line2)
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
    appendMeasure(out, QCoreApplication::translate("TleTrustReport", "Period: "), orbit,
                  &TleOrbit::periodMinutes, 3, QLatin1String(" min"));
    out += CrLf;
    appendMeasure(out, QCoreApplication::translate("TleTrustReport", "Semi-major axis: "), orbit,
                  &TleOrbit::semiMajorAxisKm, 2, km);
    out += CrLf;
    appendMeasure(out, QCoreApplication::translate("TleTrustReport", "Apogee height: "), orbit,
                  &TleOrbit::apogeeKm, 2, km);
    out += CrLf;
    appendMeasure(out, QCoreApplication::translate("TleTrustReport", "Perigee height: "), orbit,
                  &TleOrbit::perigeeKm, 2, km);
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
    appendEpoch(out, line1, now);
    appendOrbit(out, line2);
    return out;
}
