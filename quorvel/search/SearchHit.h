#pragma once

#include <QList>
#include <QString>

// One line of a satellite list file that holds the search text.
struct SearchHit
{
    // The file's name, one space, then the line exactly as read.
    QString text;
    // The catalogue row of the file; the results list keeps it as the entry's item data.
    qint32 categoryIndex = 0;

    friend bool operator==(const SearchHit& a, const SearchHit& b)
    {
        return a.categoryIndex == b.categoryIndex && a.text == b.text;
    }
};
Q_DECLARE_TYPEINFO(SearchHit, Q_RELOCATABLE_TYPE);
