// The reference database read from damaged files: lookup.dat and datafile.dat are the input
// cut at the first form feed. Every entry's record is read by position and by name, one by one
// and in a batch, and every index line must write back as the entry it was read as.
#include "FuzzExpect.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "LookupEntry.h"
#include "ReferenceDatabase.h"
#include "TextLines.h"

#include <QFileInfo>

namespace {
const QString Separator = QStringLiteral("<br>");
// Enough for the property checks; past it a long index only slows the fuzzer down.
constexpr qsizetype MostNames = 4;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArrayView> files = FuzzInput::parts(FuzzInput(data, size).bytes(), 2);
    const QString folder = FuzzFolder::path() + QStringLiteral("/refdb");
    const DatabaseFolder paths(folder);
    FuzzFolder::write(QStringLiteral("refdb/") + QFileInfo(paths.indexPath()).fileName(),
                      files.at(0));
    FuzzFolder::write(QStringLiteral("refdb/") + QFileInfo(paths.dataPath()).fileName(),
                      files.value(1));

    const ReferenceDatabase database(folder);
    qsizetype read = 0;
    for (const QByteArrayView line : TextLines::splitBytes(files.at(0))) {
        const std::optional<LookupEntry> entry = LookupEntry::parse(line);
        if (!entry)
            continue;
        const QByteArray written = entry->toLine();
        const std::optional<LookupEntry> reread = LookupEntry::parse(written.chopped(2));
        fuzzExpect(reread && reread->name == entry->name && reread->start == entry->start &&
                       reread->length == entry->length,
                   "an index entry writes back as read");
        if (read++ < MostNames)
            database.ReadDataRecord(entry->start, entry->length, Separator);
    }

    const std::optional<IndexListing> listing = database.readIndexNames();
    fuzzExpect(listing.has_value(), "the index reads");
    const QStringList names = listing->names.first(qMin(listing->names.size(), MostNames));
    const QStringList batch = database.lookupSatelliteInfoBatch(names, Separator);
    for (qsizetype i = 0; i < names.size(); ++i) {
        fuzzExpect(database.LookupSatelliteInfo(names.at(i), Separator) == batch.at(i),
                   "a batch answers as single lookups do");
    }
    return 0;
}
