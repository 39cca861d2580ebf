#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <utility>

// Identifies lookup.dat's bytes as they were when a list of names was read from them. A
// rebuild from that list compares it with the index it finds: any change made since, an append
// by another program above all, gives another fingerprint.
class IndexFingerprint
{
public:
    static IndexFingerprint of(QByteArrayView index);

    bool operator==(const IndexFingerprint& other) const { return hash_ == other.hash_; }
    bool operator!=(const IndexFingerprint& other) const { return !(*this == other); }

private:
    explicit IndexFingerprint(QByteArray hash) : hash_(std::move(hash)) {}

    QByteArray hash_;
};
