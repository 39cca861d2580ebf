#include "DatabaseSnapshot.h"

#include "DataRecord.h"
#include "TextLines.h"

std::optional<DatabaseSnapshot> DatabaseSnapshot::read(const DatabaseFolder& folder)
{
    std::optional<QByteArray> index = DatabaseFolder::readWhole(folder.indexPath());
    std::optional<QByteArray> data = DatabaseFolder::readWhole(folder.dataPath());
    if (!index || !data)
        return std::nullopt;
    DatabaseSnapshot snapshot;
    snapshot.index_ = std::move(*index);
    snapshot.data_ = std::move(*data);
    for (const QByteArrayView line : TextLines::splitBytes(snapshot.index_)) {
        std::optional<LookupEntry> entry = LookupEntry::parse(line);
        if (!entry)
            continue;
        if (!snapshot.firstEntry_.contains(entry->name))
            snapshot.firstEntry_.insert(entry->name, snapshot.entries_.size());
        snapshot.entries_.append(std::move(*entry));
    }
    return snapshot;
}

const LookupEntry* DatabaseSnapshot::firstEntry(const QString& name) const
{
    const auto found = firstEntry_.constFind(name);
    return found == firstEntry_.constEnd() ? nullptr : &entries_.at(*found);
}

QString DatabaseSnapshot::recordText(const QString& name, const QString& separator) const
{
    const LookupEntry* entry = firstEntry(name);
    return entry ? DataRecord::toText(recordBytes(*entry), separator) : QString();
}

QByteArrayView DatabaseSnapshot::recordBytes(const LookupEntry& entry) const
{
    return DataRecord::slice(data_, entry.start, entry.length);
}
