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

QString DatabaseSnapshot::recordText(const QString& name, const QString& separator) const
{
    const auto found = firstEntry_.constFind(name);
    if (found == firstEntry_.constEnd())
        return QString();
    const LookupEntry& entry = entries_.at(*found);
    return DataRecord::toText(DataRecord::slice(data_, entry.start, entry.length), separator);
}
