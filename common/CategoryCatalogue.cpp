/*
 * Maps each row index of the category table to its category name, and each name to its file names
 * by suffix. The names array is declared with RowCount entries. Every lookup goes through
 * categoryName, whose at() throws std::out_of_range for an index outside the table.
 */
#include "CategoryCatalogue.h"

#include <array>

namespace {
constexpr std::array<const char*, CategoryCatalogue::RowCount> CategoryNames = {
    "alldat",  "amateur", "education", "engineering", "geo",      "geodetic", "globalstar",
    "glo-ops", "goes",    "gorizont",  "gps-ops",     "intelsat", "iridium",  "military",
    "molniya", "musson",  "nnss",      "noaa",        "orbcomm",  "other",    "other-comm",
    "radar",   "raduga",  "resource",  "sarsat",      "science",  "stations", "tdrss",
    "tle-new", "visual",  "weather",   "x-comm"};
} // namespace

QString CategoryCatalogue::categoryName(int index)
{
    return QString::fromLatin1(CategoryNames.at(static_cast<size_t>(index)));
}

QString CategoryCatalogue::textFileName(int index)
{
    return categoryName(index) + QLatin1String(".txt");
}

QString CategoryCatalogue::elementFileName(int index)
{
    return categoryName(index) + QLatin1String(".tle");
}

QString CategoryCatalogue::pickFileName(int index)
{
    // The pick file of a row: "amateur" gives "amateur2.tle".
    return categoryName(index) + QLatin1String("2.tle");
}

QStringList CategoryCatalogue::textFileNames()
{
    QStringList names;
    names.reserve(RowCount);
    for (int i = 0; i < RowCount; ++i)
        names << textFileName(i);
    return names;
}

QString CategoryCatalogue::withExtension(const QString& fileName, const QString& extension)
{
    // Exactly three characters are dropped, so a name of fewer than three loses all of them: "ab"
    // with "tle" gives "tle".
    return fileName.left(qMax(0, fileName.size() - 3)) + extension;
}

int CategoryCatalogue::rowOfCategory(const QString& name)
{
    // The search starts at FirstSiteRow, so the combined row's name "alldat" gives -1.
    for (int row = FirstSiteRow; row < RowCount; ++row)
        if (categoryName(row) == name)
            return row;
    return -1;
}
