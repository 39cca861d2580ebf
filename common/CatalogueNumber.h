#pragma once

#include <QStringView>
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
    static bool writtenWithLetter(QStringView field);
};
