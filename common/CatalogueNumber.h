#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// A satellite's catalogue number as the five columns of an element line write it. Past 99999
// the first column holds a letter standing for 10 to 33, I and O left out so that they are not
// taken for digits: "A0001" is 100001 and "Z9999" is 339999.
class CatalogueNumber
{
public:
    static constexpr int Width = 5;

    // Empty unless the field is five columns of digits (leading blanks allowed) or a letter
    // followed by four digits.
    static std::optional<int> read(QStringView field);
    // The capitals but I and O, tested in place: every line a search finds and every set's
    // trust report asks.
    static bool writtenWithLetter(QStringView field)
    {
        const char16_t first = field.isEmpty() ? u' ' : field.front().unicode();
        return first >= u'A' && first <= u'Z' && first != u'I' && first != u'O';
    }

    // The largest number the five columns carry.
    static constexpr int Largest = 339'999;
    // The five columns for a number: digits with leading zeros up to 99999, a letter and four
    // digits up to 339999; empty past that or below 0.
    static std::optional<std::array<char, Width>> write(int number);

    // A satellite list entry as a user reads it: one that opens with a number in the letter form
    // ("A0123 NEW SAT") opens with the number itself ("100123 NEW SAT"); any other is as it is.
    static QString shownInEntry(const QString& entry);
    // Whether shownInEntry changes the entry, told without making a string.
    static bool opensWithLetterForm(QStringView entry)
    {
        return entry.size() > Width && entry.at(Width) == u' ' && writtenWithLetter(entry) &&
               read(entry.left(Width));
    }
    // The letter form of a text that is a six-digit number the columns carry ("100123" is
    // "A0123"), which is how the satellite lists hold it; empty for any other text.
    static std::optional<QString> letterFormOf(QStringView text);
};
