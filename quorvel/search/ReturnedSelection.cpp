/*
 * Turns the selected hits into the category rows to select, each once and in ascending order, and
 * a set of line texts; satelliteRows then picks the list entries whose trimmed text is in that
 * set.
 */
#include "ReturnedSelection.h"

#include "SpaceTrim.h"

#include <algorithm>

ReturnedSelection::ReturnedSelection(const QList<SearchHit>& selectedHits)
{
    const QLatin1String fileNameEnd("txt");
    for (const SearchHit& hit : selectedHits) {
        if (!categoryRows_.contains(hit.categoryIndex))
            categoryRows_.append(hit.categoryIndex);
        // For a hit "x.txt ABC", the line is what follows the first "txt", here " ABC" before
        // trimming.
        const qsizetype at = hit.text.indexOf(fileNameEnd);
        if (at < 0)
            continue;
        const QString line = trimSpaces(hit.text.mid(at + fileNameEnd.size()));
        if (!line.isEmpty())
            lineTexts_.insert(line);
    }
    std::sort(categoryRows_.begin(), categoryRows_.end());
}

QList<int> ReturnedSelection::satelliteRows(const QStringList& satelliteEntries) const
{
    QList<int> rows;
    if (lineTexts_.isEmpty())
        return rows;
    for (qsizetype i = 0; i < satelliteEntries.size(); ++i) {
        if (lineTexts_.contains(trimSpaces(satelliteEntries.at(i))))
            rows.append(static_cast<int>(i));
    }
    return rows;
}
