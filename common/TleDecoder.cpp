#include "TleDecoder.h"

#include "CatalogueNumber.h"
#include "LocaleText.h"
#include "TleEpoch.h"
#include "TranslatedOnce.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringBuilder>
#include <array>

namespace {
constexpr std::array<TleFieldColumns, TleFieldCount> Columns = {{
    {1, 1},   // LNI
    {3, 5},   // CatNo
    {8, 1},   // SecCls
    {10, 8},  // IntID
    {19, 14}, // UDD
    {34, 1},  // SFTD
    {35, 9},  // FTD
    {45, 1},  // SSTD
    {46, 5},  // STD
    {51, 1},  // SSTDE
    {52, 1},  // ESTD
    {54, 1},  // SBDT
    {55, 5},  // BDT
    {60, 1},  // SEBDT
    {61, 1},  // EBDT
    {63, 1},  // ET
    {65, 4},  // EN
    {9, 8},   // Inc
    {18, 8},  // RAAN
    {27, 7},  // EALD
    {35, 8},  // AP
    {44, 8},  // MA
    {53, 11}, // RD
    {64, 5},  // RNE
}};

constexpr QStringView CrLf = u"\r\n";

// Reads digits with blanks ignored, stopping at the first other character; no digits give 0.
int leadingNumber(QStringView text)
{
    int value = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// A six-digit number as the number a user knows, not as the columns' letter form.
QString catalogueNumberText(QStringView slot)
{
    const std::optional<int> number = CatalogueNumber::read(slot);
    return CatalogueNumber::writtenWithLetter(slot) && number ? QString::number(*number)
                                                              : slot.toString();
}

// The breakdown's labels in the application's language, translated once for every set decoded.
struct Labels
{
    QString commonName;
    QString catalogNumber;
    QString securityClassification;
    QString internationalIdentification;
    QString lastUpdated;
    QString firstDerivative;
    QString secondDerivative;
    QString secondDerivativeExponent;
    QString dragTerm;
    QString dragTermExponent;
    QString ephemerisType;
    QString elementNumber;
    QString inclination;
    QString ascendingNode;
    QString eccentricity;
    QString perigee;
    QString meanAnomaly;
    QString revolutionsPerDay;
    QString revolutionNumber;
};

Labels translatedLabels()
{
    Labels label;
    label.commonName = QCoreApplication::translate("DecodeTle", "Common Satellite Name: ");
    label.catalogNumber = QCoreApplication::translate("DecodeTle", "Catalog No.: ");
    label.securityClassification =
        QCoreApplication::translate("DecodeTle", "Security Classification: ");
    label.internationalIdentification =
        QCoreApplication::translate("DecodeTle", "International Identification: ");
    label.lastUpdated = QCoreApplication::translate("DecodeTle", "Element TLE Set Last Updated: ");
    label.firstDerivative = QCoreApplication::translate("DecodeTle", "1st Time Derivative: ");
    label.secondDerivative = QCoreApplication::translate("DecodeTle", "2nd Time Derivative: ");
    label.secondDerivativeExponent =
        QCoreApplication::translate("DecodeTle", "Exponent of 2nd Time Derivative: ");
    label.dragTerm = QCoreApplication::translate("DecodeTle", "Bstar/Drag Term: ");
    label.dragTermExponent =
        QCoreApplication::translate("DecodeTle", "Exponent of Bstar/Drag Term: ");
    label.ephemerisType = QCoreApplication::translate("DecodeTle", "Ephemeris Type: ");
    label.elementNumber = QCoreApplication::translate("DecodeTle", "Element Number: ");
    label.inclination = QCoreApplication::translate("DecodeTle", "Inclination: ");
    label.ascendingNode =
        QCoreApplication::translate("DecodeTle", "Right Ascension of Ascending Node: ");
    label.eccentricity =
        QCoreApplication::translate("DecodeTle", "Eccentricity with assumed leading decimal: ");
    label.perigee = QCoreApplication::translate("DecodeTle", "Argument of the Perigee: ");
    label.meanAnomaly = QCoreApplication::translate("DecodeTle", "Mean Anomaly: ");
    label.revolutionsPerDay = QCoreApplication::translate("DecodeTle", "Revolutions per Day: ");
    label.revolutionNumber =
        QCoreApplication::translate("DecodeTle", "Revolution Number at Epoch: ");
    return label;
}

const Labels& labels()
{
    static TranslatedOnce<Labels> once(translatedLabels);
    return once.current();
}
} // namespace

TleFieldColumns tleFieldColumns(TleField field)
{
    return Columns.at(static_cast<size_t>(field));
}

QStringView cutTleField(QStringView line, TleField field)
{
    const TleFieldColumns columns = tleFieldColumns(field);
    const qsizetype from = columns.start - 1;
    if (from >= line.size())
        return {};
    return line.mid(from, qMin<qsizetype>(columns.width, line.size() - from));
}

QString formatTleEpoch(QStringView epochSlot)
{
    const int yy = leadingNumber(epochSlot.left(2));
    const int ddd = leadingNumber(epochSlot.mid(qMin<qsizetype>(2, epochSlot.size())).left(3));
    return LocaleText::current().date(QDate(TleEpoch::fullYear(yy), 1, 1).addDays(ddd - 1));
}

QString DecodeTle(const QString& commonName, QStringView line, const QString& breakdown)
{
    const auto slot = [line](TleField field) { return cutTleField(line, field); };
    const QStringView kind = slot(TleField::LNI);
    // Each breakdown is written in one piece, its size summed first: one allocation, no growing.
    if (kind == u"1") {
        const Labels& label = labels();
        return (label.commonName % commonName % CrLf) %
               (label.catalogNumber % catalogueNumberText(slot(TleField::CatNo)) % CrLf) %
               (label.securityClassification % slot(TleField::SecCls) % CrLf) %
               (label.internationalIdentification % slot(TleField::IntID) % CrLf) %
               (label.lastUpdated % formatTleEpoch(slot(TleField::UDD)) % CrLf) %
               (label.firstDerivative % slot(TleField::SFTD) % slot(TleField::FTD) % CrLf) %
               (label.secondDerivative % slot(TleField::SSTD) % slot(TleField::STD) % CrLf) %
               (label.secondDerivativeExponent % slot(TleField::SSTDE) % slot(TleField::ESTD) %
                CrLf) %
               (label.dragTerm % slot(TleField::SBDT) % slot(TleField::BDT) % CrLf) %
               (label.dragTermExponent % slot(TleField::SEBDT) % slot(TleField::EBDT) % CrLf) %
               (label.ephemerisType % slot(TleField::ET) % CrLf) %
               (label.elementNumber % slot(TleField::EN) % CrLf);
    }
    if (kind == u"2") {
        const Labels& label = labels();
        return breakdown % (label.inclination % slot(TleField::Inc) % CrLf) %
               (label.ascendingNode % slot(TleField::RAAN) % CrLf) %
               (label.eccentricity % slot(TleField::EALD) % CrLf) %
               (label.perigee % slot(TleField::AP) % CrLf) %
               (label.meanAnomaly % slot(TleField::MA) % CrLf) %
               (label.revolutionsPerDay % slot(TleField::RD) % CrLf) %
               (label.revolutionNumber % slot(TleField::RNE));
    }
    return breakdown;
}
