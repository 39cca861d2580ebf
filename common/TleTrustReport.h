#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

// What tells whether an element set can be trusted, below its breakdown: the check digit of
// each line, the catalogue number, the epoch with the age of the set, and the orbit's period and
// size. A value whose fields cannot be read is "unknown".
class TleTrustReport
{
public:
    // Days after which a set is old, and after which positions from it are poor.
    static constexpr double OldAfterDays = 14;
    static constexpr double PoorAfterDays = 30;

    // Nine lines, each ended by CR LF but the last.
    static QString of(QStringView line1, QStringView line2, const QDateTime& now);
};
