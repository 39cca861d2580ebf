#pragma once

#include "OmmRecord.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Writes an OMM record as the three lines of a TLE file, as the catalogue site writes its own:
// the name in ASCII and padded to 24 columns (TleName), line 1 and line 2 with every field in its
// columns and its checksum, each line ended in CR LF. Each value is rounded from its decimal text
// to its field's precision, half away from zero.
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
    // as it was then, or empty text when it was written. When the name line holds the name
    // otherwise than the record gave it, renamed (when given) gets the name as written, without
    // its padding; otherwise it is left as it was.
    QString append(const OmmRecord& record, QByteArray& out,
                   std::optional<QByteArray>* renamed = nullptr) const;

private:
    SixDigitNumbers sixDigitNumbers_;
};
