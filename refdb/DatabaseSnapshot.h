#pragma once

#include "DatabaseFolder.h"
#include "IndexFingerprint.h"
#include "LookupEntry.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Both database files read once, for operations that consult many entries; answers are those
// of one lookup per name against the same files.
class DatabaseSnapshot
{
public:
    // Missing files read as empty; nothing when a file exists but cannot be read.
    static std::optional<DatabaseSnapshot> read(const DatabaseFolder& folder);
    // The same with the entries of those names alone: the answers for them come without making
    // text of every name in a large index.
    static std::optional<DatabaseSnapshot> read(const DatabaseFolder& folder,
                                                const QStringList& names);

    const QList<LookupEntry>& entries() const { return entries_; }
    bool hasEntry(const QString& name) const { return firstEntry_.contains(name); }
    // The first entry of that name; none when no entry has it.
    const LookupEntry* firstEntry(const QString& name) const;
    qsizetype dataSize() const { return data_.size(); }
    // The fingerprint of the index as read, to tell whether a list of names came from it.
    IndexFingerprint indexFingerprint() const { return IndexFingerprint::of(index_); }

    // The record text of the first entry of that name, each line followed by the separator;
    // empty when no entry has the name.
    QString recordText(const QString& name, const QString& separator) const;
    // The bytes of an entry's record that the data file holds.
    QByteArrayView recordBytes(const LookupEntry& entry) const;

private:
    static std::optional<DatabaseSnapshot>
    read(const DatabaseFolder& folder, const std::function<bool(QByteArrayView line)>& keep);

    QByteArray index_;
    QByteArray data_;
    QList<LookupEntry> entries_;
    QHash<QString, qsizetype> firstEntry_;
};
