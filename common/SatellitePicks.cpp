#include "SatellitePicks.h"

#include "CatalogueNumber.h"

namespace {
// Characters 3 to 7 of a set's line 2: the catalogue number.
constexpr qsizetype CatalogueNumberStart = 2;
// Line 1 and line 2 of an element set are 69 characters long.
constexpr qsizetype ElementLineLength = 69;
} // namespace

bool SatellitePicks::isNameLine(QByteArrayView line)
{
    // Names may well begin with a digit ("2015-049G"): an element line is known by its line
    // number, a blank and its full length.
    const bool elementLine =
        line.size() >= ElementLineLength && (line.startsWith("1 ") || line.startsWith("2 "));
    return !elementLine;
}

QByteArray SatellitePicks::of(const QList<QByteArrayView>& lines)
{
    QByteArray picked;
    const qsizetype count = lines.size();
    for (qsizetype j = 0; j < count; ++j) {
        const QByteArrayView line = lines.at(j);
        if (!isNameLine(line))
            continue;
        if (j + 2 < count) {
            const QByteArrayView line2 = lines.at(j + 2);
            if (line2.size() > CatalogueNumberStart)
                picked += line2.sliced(CatalogueNumberStart)
                              .first(qMin<qsizetype>(CatalogueNumber::Width,
                                                     line2.size() - CatalogueNumberStart));
        }
        picked += ' ';
        picked += line;
        picked += "\r\n";
    }
    return picked;
}
