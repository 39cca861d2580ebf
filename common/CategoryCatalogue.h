#pragma once

#include <QString>
#include <QStringList>

// The fixed, ordered table of the 32 category files. A row's index is the same in every list,
// so selections are copied between lists by index; nothing may sort or reorder it.
class CategoryCatalogue
{
public:
    static constexpr int RowCount = 32;
    // Row 0 is the combined file, served by a second site and fetched apart from the others.
    static constexpr int CombinedRow = 0;
    static constexpr int FirstSiteRow = 1;
    // The folder below the program folder that holds the satellite list files, one per row
    // under the row's text file name.
    static inline const QString ListFolder = QStringLiteral("text files for tle/");

    static QString categoryName(int index);
    // The row of a category of the site, by its name ("amateur"); -1 for none.
    static int rowOfCategory(const QString& name);
    static QString textFileName(int index);
    static QString elementFileName(int index);
    static QString pickFileName(int index);
    static QStringList textFileNames();

    // The stored name of a file: its name with the last three characters replaced by the
    // extension ("txt" or "tle"), so "amateur.txt" becomes "amateur.tle".
    static QString withExtension(const QString& fileName, const QString& extension);
};
