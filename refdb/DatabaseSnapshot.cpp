/*
 * Reads both database files whole, parses the index lines that a filter keeps into entries, and
 * maps each name to the position of its first entry. The public reads differ only in the filter:
 * every line, or the lines whose name is among the requested names. Record bytes are views into
 * data_, valid while the snapshot lives.
 */
#include "DatabaseSnapshot.h"

#include "DataRecord.h"
#include "TextLines.h"

#include <QSet>
#include <algorithm>

namespace {
bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}
} // namespace

std::optional<DatabaseSnapshot> DatabaseSnapshot::read(const DatabaseFolder& folder)
{
    return read(folder, [](QByteArrayView) { return true; });
}

std::optional<DatabaseSnapshot> DatabaseSnapshot::read(const DatabaseFolder& folder,
                                                       const QStringList& names)
{
    // An ASCII name is its own bytes, so most lines are matched without being made text; other
    // bytes never make ASCII text, and are made text to be compared.
    QSet<QString> wanted;
    // Latin-1 bytes of an ASCII name are the same byte values it has in the file, so those lines
    // are compared without decoding.
    QSet<QByteArray> wantedAscii;
    for (const QString& name : names) {
        wanted.insert(name);
        if (isAscii(name))
            wantedAscii.insert(name.toLatin1());
    }
    return read(folder, [&](QByteArrayView line) {
        const QByteArrayView name = LookupEntry::nameBytes(line);
        // fromRawData wraps the name bytes without copying them for the set lookup.
        return isAscii(name)
                   ? wantedAscii.contains(QByteArray::fromRawData(name.data(), name.size()))
                   : wanted.contains(TextLines::decodeLine(name));
    });
}

std::optional<DatabaseSnapshot>
DatabaseSnapshot::read(const DatabaseFolder& folder,
                       const std::function<bool(QByteArrayView line)>& keep)
{
    std::optional<QByteArray> index = DatabaseFolder::readWhole(folder.indexPath());
    std::optional<QByteArray> data = DatabaseFolder::readWhole(folder.dataPath());
    // Either file existing but unreadable gives no snapshot at all.
    if (!index || !data)
        return std::nullopt;
    DatabaseSnapshot snapshot;
    snapshot.index_ = std::move(*index);
    snapshot.data_ = std::move(*data);
    for (const QByteArrayView line : TextLines::splitBytes(snapshot.index_)) {
        // The filter runs before parsing, so rejected lines are never decoded.
        if (!keep(line))
            continue;
        std::optional<LookupEntry> entry = LookupEntry::parse(line);
        // parse fails only on an empty line, so blank index lines are dropped.
        if (!entry)
            continue;
        // A repeated name keeps its first position, while every entry still goes into entries_.
        if (!snapshot.firstEntry_.contains(entry->name))
            snapshot.firstEntry_.insert(entry->name, snapshot.entries_.size());
        snapshot.entries_.append(std::move(*entry));
    }
    return snapshot;
}

const LookupEntry* DatabaseSnapshot::firstEntry(const QString& name) const
{
    const auto found = firstEntry_.constFind(name);
    // The pointer points into entries_ and stays valid only while the snapshot is unchanged.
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
