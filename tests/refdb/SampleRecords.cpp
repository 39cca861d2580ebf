/*
 * Builds fixed sample names and texts from a writer's letter and a number, and writes them through
 * ReferenceDatabase, so each of the tests and the helper program can rebuild the other's records.
 */
#include "SampleRecords.h"

#include "ReferenceDatabase.h"

#include <QStringList>

QString SampleRecords::name(const QString& writer, int number)
{
    // Number 12 of writer A gives "A00012 SAT-12".
    return QStringLiteral("%1%2 SAT-%3")
        .arg(writer)
        .arg(number, 5, 10, QLatin1Char('0'))
        .arg(number);
}

QString SampleRecords::text(const QString& writer, int number)
{
    QStringList lines;
    const int lineCount = 1 + number % 4;
    for (int line = 0; line < lineCount; ++line) {
        // For number 5 there are 2 lines, with fills of 35 'f's and 48 'g's.
        const QString fill(number * 7 % 90 + line * 13, QChar(u'a' + (number + line) % 26));
        lines.append(
            QStringLiteral("%1 %2 line %3 %4").arg(writer).arg(number).arg(line).arg(fill));
    }
    lines.last() += QString::fromUtf8(" (\xc3\xa9t\xc3\xa9)");
    return lines.join(QStringLiteral("\r\n"));
}

WriteResult SampleRecords::append(ReferenceDatabase& database, const QString& writer, int count)
{
    for (int number = 0; number < count; ++number) {
        const WriteResult appended =
            database.AppendRecord(name(writer, number), text(writer, number));
        // Stops at the first failure and returns it; the records written before it stay.
        if (!appended.ok())
            return appended;
    }
    return WriteResult::success();
}

WriteResult SampleRecords::rewriteLast(ReferenceDatabase& database)
{
    const std::optional<IndexListing> listing = database.readIndexNames();
    if (!listing)
        return WriteResult::failure(QStringLiteral("The index could not be read."));
    QList<bool> selected(listing->names.size(), false);
    // An empty index gives an empty selection, so the update then rewrites with nothing selected.
    if (!selected.isEmpty())
        selected.last() = true;
    return database.UpdateSelectedRecords(listing->names, selected,
                                          QStringLiteral("Rewritten notes"), listing->fingerprint);
}
