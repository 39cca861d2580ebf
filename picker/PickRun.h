#pragma once

#include "CategoryRunReport.h"
#include "ProgramFolder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace picker {

// "Pick": for each of the 32 categories whose element file "<category>.tle" stands in the
// program folder, appends to its pick file "<category>2.tle" one line per name line found: the
// catalog number from the set's line 2, a space and the name line as read, ended by CR LF.
// Bytes are copied as they are, so the pick files keep whatever code page the element files use.
class PickRun
{
public:
    explicit PickRun(ProgramFolder folder);

    // A line taken for a satellite's name: any line but an element line, which begins with "1 "
    // or "2 " and is at least 69 characters long. Empty lines pass.
    static bool IsNameLine(QByteArrayView line);

    // The categories in catalogue order. A missing element file is skipped; one that exists but
    // cannot be read, or a pick file that cannot be written, stops the run there.
    CategoryRunReport run();

    // Appends the pick lines of the work list to the category's pick file, creating it only
    // when a line is picked, and empties the work list. Returns why writing failed, else empty.
    QString sorting(int category);

private:
    ProgramFolder folder_;
    // The element file being picked; the work list's lines point into it.
    QByteArray input_;
    QList<QByteArrayView> workList_;
};

} // namespace picker
