/*
 * Fingerprints are SHA-256 hashes of the index bytes; equal bytes compare equal.
 */
#include "IndexFingerprint.h"

#include <QCryptographicHash>

IndexFingerprint IndexFingerprint::of(QByteArrayView index)
{
    return IndexFingerprint(QCryptographicHash::hash(index, QCryptographicHash::Sha256));
}
