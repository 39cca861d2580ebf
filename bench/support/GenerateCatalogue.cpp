// Writes the benchmark catalogue into a folder: generate_catalogue FOLDER [SATELLITES [SEED]]
#include "CatalogueGenerator.h"

#include <cstdio>
#include <cstdlib>

// The exit status is 2 without a folder and 1 when the write fails; atoi and strtoul read text
// that is not a number as 0, and that 0 is passed on.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [SATELLITES [SEED]]\n", argv[0]);
        return 2;
    }
    const int satellites = argc > 2 ? std::atoi(argv[2]) : CatalogueGenerator::DefaultSatellites;
    const auto seed = argc > 3 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10))
                               : CatalogueGenerator::DefaultSeed;
    if (!CatalogueGenerator::write(QString::fromLocal8Bit(argv[1]), satellites, seed)) {
        std::fprintf(stderr, "could not write the catalogue into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
