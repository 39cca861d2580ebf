#pragma once

#include "CategoryCatalogue.h"
#include "CategoryRunReport.h"
#include "ProgramFolder.h"

#include <QStringList>

namespace mervane {

// Makes the satellite list files "text files for tle/<category>.txt" of the program folder from
// the pick files "<category>2.tle" beside it, each under the title of the list it replaces.
class TitleTransfer
{
public:
    // Every catalogue row but the combined file, in catalogue order; the title of category k
    // (counting from 0) belongs to row FirstCategory + k.
    static constexpr int FirstCategory = CategoryCatalogue::FirstSiteRow;
    static constexpr int CategoryCount = CategoryCatalogue::RowCount - FirstCategory;

    struct Titles
    {
        QStringList titles;
        CategoryRunReport report;
    };

    explicit TitleTransfer(ProgramFolder folder);

    // "Show Titles": each category's title, taken from its satellite list file
    // (SatelliteListFile::titleOf); a category without one has an empty title. A list file
    // that exists but cannot be read stops it.
    Titles showTitles() const;

    // "Transfer Titles": for each category with a pick file, writes its satellite list file
    // anew (SatelliteListFile::contents of its title and the pick file) and then deletes the
    // pick file. Categories without a pick file keep their list. A file that cannot be read,
    // written or deleted stops it there.
    CategoryRunReport transferTitles(const QStringList& titles) const;

    // Whether a transfer that did not fail found no pick file at all, and so wrote nothing.
    static bool wroteNothing(const CategoryRunReport& report);

private:
    QString listPath(int row) const;

    ProgramFolder folder_;
};

} // namespace mervane
