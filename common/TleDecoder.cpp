#include "TleDecoder.h"

#include "CatalogueNumber.h"
#include "LocaleText.h"
#include "TleEpoch.h"

#include <QCoreApplication>
#include <QDate>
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

// Reads digits with blanks ignored, stopping at the first other character; no digits give 0.
int leadingNumber(QStringView text)
{
    // Reading " 12a" skips the blank, builds 12 from the two digits and stops at 'a'.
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

void appendLabelled(QString& out, const QString& label, QStringView value)
{
    out += label;
    out += value;
    out += QLatin1String("\r\n");
}

void appendLabelled(QString& out, const QString& label, QStringView first, QStringView second)
{
    out += label;
    out += first;
    out += second;
    out += QLatin1String("\r\n");
}
// A six-digit number as the number a user knows, not as the columns' letter form.
QString catalogueNumberText(QStringView slot)
{
    const std::optional<int> number = CatalogueNumber::read(slot);
    // Only a slot written in the letter form that can also be read is shown as its number; any
    // other slot, plain digits included, is shown as it stands.
    return CatalogueNumber::writtenWithLetter(slot) && number ? QString::number(*number)
                                                              : slot.toString();
}
} // namespace

TleFieldColumns tleFieldColumns(TleField field)
{
    return Columns.at(static_cast<size_t>(field));
}

QStringView cutTleField(QStringView line, TleField field)
{
    const TleFieldColumns columns = tleFieldColumns(field);
    // A field starting past the line's end is empty, and one running past the end is cut short, so
    // a short line is never read out of range.
    const qsizetype from = columns.start - 1;
    if (from >= line.size())
        return {};
    return line.mid(from, qMin<qsizetype>(columns.width, line.size() - from));
}

QString formatTleEpoch(QStringView epochSlot)
{
    // The slot begins with two year digits and three day digits; the days count from 1, so day 1
    // adds nothing to 1 January and day 32 adds 31 days. mid is clamped so a slot shorter than 2
    // characters gives day 0.
    const int yy = leadingNumber(epochSlot.left(2));
    const int ddd = leadingNumber(epochSlot.mid(qMin<qsizetype>(2, epochSlot.size())).left(3));
    return LocaleText::current().date(QDate(TleEpoch::fullYear(yy), 1, 1).addDays(ddd - 1));
}

QString DecodeTle(const QString& commonName, QStringView line, const QString& breakdown)
{
    // Each field is cut from line when asked for; an absent field is an empty view and prints as
    // nothing after its label.
    const auto slot = [line](TleField field) { return cutTleField(line, field); };
    const QStringView kind = slot(TleField::LNI);
    if (kind == QLatin1String("1")) {
        QString out;
        out.reserve(512);
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "Common Satellite Name: "),
                       commonName);
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "Catalog No.: "),
                       catalogueNumberText(slot(TleField::CatNo)));
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "Security Classification: "),
                       slot(TleField::SecCls));
        appendLabelled(out,
                       QCoreApplication::translate("DecodeTle", "International Identification: "),
                       slot(TleField::IntID));
        appendLabelled(out,
                       QCoreApplication::translate("DecodeTle", "Element TLE Set Last Updated: "),
                       formatTleEpoch(slot(TleField::UDD)));
        // The sign column and the digits are joined, so the blank or '-' precedes the value as the
        // line writes it.
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "1st Time Derivative: "),
                       slot(TleField::SFTD), slot(TleField::FTD));
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "2nd Time Derivative: "),
                       slot(TleField::SSTD), slot(TleField::STD));
        appendLabelled(
            out, QCoreApplication::translate("DecodeTle", "Exponent of 2nd Time Derivative: "),
            slot(TleField::SSTDE), slot(TleField::ESTD));
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "Bstar/Drag Term: "),
                       slot(TleField::SBDT), slot(TleField::BDT));
        appendLabelled(out,
                       QCoreApplication::translate("DecodeTle", "Exponent of Bstar/Drag Term: "),
                       slot(TleField::SEBDT), slot(TleField::EBDT));
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "Ephemeris Type: "),
                       slot(TleField::ET));
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "Element Number: "),
                       slot(TleField::EN));
        return out;
    }
    if (kind == QLatin1String("2")) {
        QString out;
        out.reserve(breakdown.size() + 256);
        out += breakdown;
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "Inclination: "),
                       slot(TleField::Inc));
        appendLabelled(
            out, QCoreApplication::translate("DecodeTle", "Right Ascension of Ascending Node: "),
            slot(TleField::RAAN));
        appendLabelled(
            out,
            QCoreApplication::translate("DecodeTle", "Eccentricity with assumed leading decimal: "),
            slot(TleField::EALD));
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "Argument of the Perigee: "),
                       slot(TleField::AP));
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "Mean Anomaly: "),
                       slot(TleField::MA));
        appendLabelled(out, QCoreApplication::translate("DecodeTle", "Revolutions per Day: "),
                       slot(TleField::RD));
        // The last label gets no CR LF, so the text ends without a line end.
        out += QCoreApplication::translate("DecodeTle", "Revolution Number at Epoch: ");
        out += slot(TleField::RNE);
        return out;
    }
    // A line whose first column is neither "1" nor "2", an empty line included, returns the
    // breakdown as given.
    return breakdown;
}
