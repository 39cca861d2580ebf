#pragma once

#include "CategoryRunReport.h"
#include "ProgramFolder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace picker {

// "Pick": for each of the 32 categories whose element file "<category>.tle" stands in the
// program folder, writes its pick file "<category>2.tle" afresh with the element file's pick
// lines (SatellitePicks), so that running it again gives the same pick files.
class PickRun
{
public:
    explicit PickRun(ProgramFolder folder);

    // The categories in catalogue order. A missing element file is skipped; one that exists but
    // cannot be read, or a pick file that cannot be written, stops the run there. The report
    // names the folder and the pick files written.
    CategoryRunReport run();

    // Writes the pick lines of the work list as the category's pick file, which exists only
    // when a line is picked, and empties the work list. Returns why writing failed, else empty.
    QString sorting(int category);

private:
    ProgramFolder folder_;
    // The element file being picked; the work list's lines point into it.
    QByteArray input_;
    QList<QByteArrayView> workList_;
};

} // namespace picker
