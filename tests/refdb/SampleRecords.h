#pragma once

#include "WriteResult.h"

#include <QString>

class ReferenceDatabase;

// Records that the tests and the helper program both know, so one can check what the other
// wrote: names and texts made from a writer's letter and a number.
class SampleRecords
{
public:
    // The helper's exit code when a step hook stopped it.
    static constexpr int StoppedExitCode = 3;

    static QString name(const QString& writer, int number);
    // One to four lines of 20 to about 400 bytes, one of them not ASCII; no blanks at the ends,
    // so the record reads back as the text's lines.
    static QString text(const QString& writer, int number);

    // Appends records 0 to count - 1 of the writer.
    static WriteResult append(ReferenceDatabase& database, const QString& writer, int count);
    // The rebuild the crash tests interrupt: every entry kept, the last one with new text.
    static WriteResult rewriteLast(ReferenceDatabase& database);
};
