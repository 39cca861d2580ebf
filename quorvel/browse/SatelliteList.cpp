/*
 * Builds the satellite list in catalogue row order from the cached lines of each selected
 * category's list file. It then collapses adjacent duplicates, counts the satellite lines and
 * drops a blank first entry. The two-argument form uses a cache that lasts only for the call, so
 * every file is split anew.
 */
#include "SatelliteList.h"

#include "CategoryCatalogue.h"
#include "CollapseAdjacentDuplicates.h"
#include "ListFileCache.h"
#include "LocaleText.h"
#include "SpaceTrim.h"

#include <QCoreApplication>

SatelliteList SatelliteList::ofCategories(const QList<bool>& selected, const QString& listFolder)
{
    ListFileCache files;
    return ofCategories(selected, listFolder, files);
}

SatelliteList SatelliteList::ofCategories(const QList<bool>& selected, const QString& listFolder,
                                          ListFileCache& files)
{
    SatelliteList list;
    for (int row = 0; row < CategoryCatalogue::RowCount; ++row) {
        // A flag list shorter than the catalogue leaves the rows past its end unselected.
        if (!selected.value(row, false))
            continue;
        if (const std::optional<QStringList> lines =
                files.lines(listFolder + CategoryCatalogue::textFileName(row)))
            list.entries += *lines;
    }
    CollapseAdjacentDuplicates(list.entries);
    for (const QString& entry : std::as_const(list.entries)) {
        if (isSatelliteLine(entry))
            ++list.satellites;
    }
    // This runs after counting; a blank line starts with no digit, so the count is the same either
    // way.
    if (!list.entries.isEmpty() && trimSpaces(list.entries.first()).isEmpty())
        list.entries.removeFirst();
    return list;
}

bool SatelliteList::isSatelliteLine(const QString& entry)
{
    return !entry.isEmpty() && entry.front() >= QLatin1Char('0') &&
           entry.front() <= QLatin1Char('9');
}

QString SatelliteList::countCaption(int satellites)
{
    return QCoreApplication::translate("SatelliteList",
                                       "Number of Satellites In Selected TLE Files: %1")
        .arg(LocaleText::current().count(satellites));
}
