#pragma once

#include "IndexFingerprint.h"

#include <QStringList>

// The names of lookup.dat's entries in file order, and the fingerprint of the index they were
// read from, which an update or delete from these names hands back.
struct IndexListing
{
    QStringList names;
    IndexFingerprint fingerprint;
};
