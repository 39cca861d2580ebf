#include "TleTrustReport.h"

#include "CatalogueNumber.h"
#include "TleChecksum.h"
#include "TleDecoder.h"
#include "TleEpoch.h"
#include "TleNumber.h"
#include "TleOrbit.h"

#include <array>
#include <cmath>
#include <optional>

namespace {
const QLatin1String CrLf("\r\n");
const QLatin1String Unknown("unknown");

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

void appendChecksum(QString& out, QLatin1String label, QStringView line)
{
    out += label;
    const std::optional<int> computed = TleChecksum::computed(line);
    const std::optional<int> stated = TleChecksum::stated(line);
    if (!computed) {
        out += QLatin1String("unknown, the line is shorter than 69 characters");
    } else if (!stated) {
        out += QLatin1String("unknown, column 69 holds no digit");
    } else if (*stated == *computed) {
        out += QLatin1String("valid");
    } else {
        out += QLatin1String("wrong, the line says ");
        out += QLatin1Char(static_cast<char>('0' + *stated));
        out += QLatin1String(" but its digits give ");
        out += QLatin1Char(static_cast<char>('0' + *computed));
    }
    out += CrLf;
}

void appendCatalogueNumber(QString& out, int number, QStringView field)
{
    out += QString::number(number);
    if (CatalogueNumber::writtenWithLetter(field)) {
        out += QLatin1String(" (written ");
        out += field;
        out += QLatin1Char(')');
    }
}

void appendCatalogueNumbers(QString& out, QStringView line1, QStringView line2)
{
    out += QLatin1String("Catalogue number: ");
    const QStringView field1 = wholeField(line1, QLatin1Char('1'), TleField::CatNo);
    const QStringView field2 = wholeField(line2, QLatin1Char('2'), TleField::CatNo);
    const std::optional<int> number1 = CatalogueNumber::read(field1);
    const std::optional<int> number2 = CatalogueNumber::read(field2);
    if (!number1 || !number2) {
        out += Unknown;
    } else if (*number1 == *number2) {
        appendCatalogueNumber(out, *number1, field1);
    } else {
        out += QLatin1String("line 1 says ");
        appendCatalogueNumber(out, *number1, field1);
        out += QLatin1String(", line 2 says ");
        appendCatalogueNumber(out, *number2, field2);
        out += QLatin1String("; they differ");
    }
    out += CrLf;
}

void appendEpoch(QString& out, QStringView line1, const QDateTime& now)
{
    const std::optional<TleEpoch> epoch =
        TleEpoch::read(wholeField(line1, QLatin1Char('1'), TleField::UDD));
    out += QLatin1String("Epoch: ");
    out += epoch ? epoch->utcText() : QString(Unknown);
    out += CrLf;
    out += QLatin1String("Age: ");
    if (!epoch) {
        out += Unknown;
    } else if (const double age = epoch->ageDays(now); age < 0) {
        out += QLatin1String("the epoch is ");
        appendFixed(out, -age, 1);
        out += QLatin1String(" days in the future");
    } else {
        appendFixed(out, age, 1);
        out += QLatin1String(" days");
        if (age > TleTrustReport::PoorAfterDays)
            out += QLatin1String(", old: positions from it are poor");
        else if (age > TleTrustReport::OldAfterDays)
            out += QLatin1String(", old");
    }
    out += CrLf;
}

void appendMeasure(QString& out, QLatin1String label, const std::optional<TleOrbit>& orbit,
                   double TleOrbit::*measure, int decimals, QLatin1String unit)
{
    out += label;
    if (orbit) {
        appendFixed(out, (*orbit).*measure, decimals);
        out += unit;
    } else {
        out += Unknown;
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
    appendMeasure(out, QLatin1String("Period: "), orbit, &TleOrbit::periodMinutes, 3,
                  QLatin1String(" min"));
    out += CrLf;
    appendMeasure(out, QLatin1String("Semi-major axis: "), orbit, &TleOrbit::semiMajorAxisKm, 2,
                  km);
    out += CrLf;
    appendMeasure(out, QLatin1String("Apogee height: "), orbit, &TleOrbit::apogeeKm, 2, km);
    out += CrLf;
    appendMeasure(out, QLatin1String("Perigee height: "), orbit, &TleOrbit::perigeeKm, 2, km);
}
} // namespace

QString TleTrustReport::of(QStringView line1, QStringView line2, const QDateTime& now)
{
    QString out;
    out.reserve(512);
    appendChecksum(out, QLatin1String("Checksum of line 1: "), line1);
    appendChecksum(out, QLatin1String("Checksum of line 2: "), line2);
    appendCatalogueNumbers(out, line1, line2);
    appendEpoch(out, line1, now);
    appendOrbit(out, line2);
    return out;
}
