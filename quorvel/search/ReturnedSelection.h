#pragma once

#include "SearchHit.h"

#include <QSet>
#include <QStringList>

// What "Return to main window" selects in the main window for the hits the user selected: the
// category files they were found in, and the satellite list entries that hold their lines.
class ReturnedSelection
{
public:
    explicit ReturnedSelection(const QList<SearchHit>& selectedHits);

    // The file list rows to select, ascending, each once.
    QList<int> categoryRows() const { return categoryRows_; }
    // The hits' lines, trimmed: the text after the first "txt" of each hit; empty ones and
    // those of hits without "txt" left out.
    QSet<QString> lineTexts() const { return lineTexts_; }
    // The satellite list rows whose trimmed entry is exactly one of the line texts, ascending.
    // Meant for the list as refilled from the selected category files.
    QList<int> satelliteRows(const QStringList& satelliteEntries) const;

private:
    QList<int> categoryRows_;
    QSet<QString> lineTexts_;
};
