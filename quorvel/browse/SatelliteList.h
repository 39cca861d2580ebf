#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ListFileCache;

// The satellite list of the selected categories: the lines of their satellite list files in
// catalogue order, with adjacent duplicates collapsed and a blank first entry removed, and the
// number of satellite lines among them.
class SatelliteList
{
public:
    // selected holds one flag per catalogue row; listFolder ends in a separator. A list file
    // that is missing or cannot be read adds nothing.
    static SatelliteList ofCategories(const QList<bool>& selected, const QString& listFolder);
    // The same, with the lines of files that have not changed since files last read them.
    static SatelliteList ofCategories(const QList<bool>& selected, const QString& listFolder,
                                      ListFileCache& files);

    // A satellite line starts with a digit; a title line that does counts too.
    static bool isSatelliteLine(const QString& entry);
    // The count label's text.
    static QString countCaption(int satellites);

    QStringList entries;
    int satellites = 0;
};
