#pragma once

#include "CategoryRunReport.h"
#include "ElementFolders.h"
#include "ProgramFolder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace picker {

// "Pick": for each of the 32 categories whose element file "<category>.tle" stands in one of
// the element folders, writes its pick file "<category>2.tle" in the program folder afresh with
// the element file's pick lines (SatellitePicks), so that running it again gives the same pick
// files.
class PickRun
{
public:
    PickRun(ElementFolders elementFolders, ProgramFolder folder);

    // The categories in catalogue order, each element file read from the folder that holds its
    // newest copy. A missing element file is skipped; one that exists but cannot be read, or a
    // pick file that cannot be written, stops the run there. The report names the folders
    // looked in, where each file came from and the pick files written.
    CategoryRunReport run();

    // Writes the pick lines of the work list as the category's pick file, which exists only
    // when a line is picked, and empties the work list. Returns why writing failed, else empty.
    QString sorting(int category);

private:
    ElementFolders elementFolders_;
    ProgramFolder folder_;
    // The element file being picked; the work list's lines point into it.
    QByteArray input_;
    QList<QByteArrayView> workList_;
};

} // namespace picker
