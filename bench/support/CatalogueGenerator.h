#pragma once

#include <QString>
#include <cstdint>

// Writes a large, deterministic catalogue for benchmarks: every satellite stands in alldat and
// in one to three other categories, as category TLE files (folder "tle/<category>.txt") and as
// installed satellite list files (folder "text files for tle/<category>.txt"), and the same sets
// as the site's OMM CSV answers (folder "omm/<category>.txt").
class CatalogueGenerator
{
public:
    static constexpr int DefaultSatellites = 30000;
    static constexpr std::uint32_t DefaultSeed = 20261212;

    static QString tleFolder(const QString& root);
    static QString listFolder(const QString& root);
    static QString ommFolder(const QString& root);

    // False when a file cannot be written.
    static bool write(const QString& root, int satellites = DefaultSatellites,
                      std::uint32_t seed = DefaultSeed);
};
