#pragma once

#include "OmmRecord.h"

#include <QByteArray>
#include <QString>

// Writes an OMM record as the three lines of a TLE file, as the catalogue site writes its own:
// the name padded to 24 columns, line 1 and line 2 with every field in its columns and its
// checksum, each line ended in CR LF. Each value is rounded from its decimal text to its field's
// precision, half away from zero.
class TleWriter
{
public:
    // How a catalogue number of six digits, which the five columns carry only with a letter for
    // its first two digits, is written.
    enum class SixDigitNumbers
    {
        Letter,
        LeaveOut,
    };

    explicit TleWriter(SixDigitNumbers sixDigitNumbers) : sixDigitNumbers_(sixDigitNumbers) {}

    // Appends the record's three lines to out. Returns why the record cannot be written, out left
    // as it was then, or empty text when it was written.
    QString append(const OmmRecord& record, QByteArray& out) const;

private:
    SixDigitNumbers sixDigitNumbers_;
};
