/*
 * Converts catalogue numbers between their five-column text and ints, including the letter form
 * past 99999. read and write are inverses over 0 to Largest. shownInEntry and letterFormOf are
 * built on them, and turn the letter form held in satellite lists into the plain number a user
 * reads and back.
 */
#include "CatalogueNumber.h"

#include "TleNumber.h"

#include <QLatin1String>

namespace {
// The letters in the order they stand for 10, 11, ... 33.
constexpr QLatin1String Letters("ABCDEFGHJKLMNPQRSTUVWXYZ");
constexpr int FourDigits = 10000;
} // namespace

std::optional<int> CatalogueNumber::read(QStringView field)
{
    if (field.size() != Width)
        return std::nullopt;
    if (writtenWithLetter(field)) {
        const std::optional<int> rest = TleNumber::digits(field.mid(1));
        if (!rest)
            return std::nullopt;
        // The letter's index gives the tens of thousands: "B0001" is (10 + 1) * 10000 + 1 =
        // 110001.
        return (10 + static_cast<int>(Letters.indexOf(field.front()))) * FourDigits + *rest;
    }
    // Leading blanks are skipped, so "  123" is read from "123"; a field of five blanks leaves an
    // empty view.
    qsizetype firstDigit = 0;
    while (firstDigit < Width && field.at(firstDigit) == QLatin1Char(' '))
        ++firstDigit;
    return TleNumber::digits(field.mid(firstDigit));
}

std::optional<std::array<char, CatalogueNumber::Width>> CatalogueNumber::write(int number)
{
    if (number < 0 || number > Largest)
        return std::nullopt;
    std::array<char, Width> columns{};
    int rest = number;
    // Columns 4 down to 1 take the last four digits, which leaves the tens of thousands and above
    // in rest.
    for (int column = Width - 1; column > 0; --column, rest /= 10)
        columns[static_cast<size_t>(column)] = static_cast<char>('0' + rest % 10);
    // For 339999, rest ends at 33, which is index 23, the last letter "Z".
    columns[0] = rest < 10 ? static_cast<char>('0' + rest) : Letters.at(rest - 10).toLatin1();
    return columns;
}

QString CatalogueNumber::shownInEntry(const QString& entry)
{
    if (!opensWithLetterForm(entry))
        return entry;
    // opensWithLetterForm has already checked that read succeeds, so the optional is filled.
    return QString::number(*read(QStringView(entry).left(Width))) + entry.mid(Width);
}

std::optional<QString> CatalogueNumber::letterFormOf(QStringView text)
{
    const std::optional<int> number =
        text.size() == Width + 1 ? TleNumber::digits(text) : std::nullopt;
    // Only six-digit numbers of 100000 or more go on to write; one past Largest fails there.
    if (!number || *number < 100'000)
        return std::nullopt;
    const std::optional<std::array<char, Width>> columns = write(*number);
    if (!columns)
        return std::nullopt;
    return QString::fromLatin1(columns->data(), Width);
}
