#pragma once

#include <optional>

// The size and period of the orbit an element set describes, as the SGP4 propagator sees it at
// initialisation with the WGS-72 constants: the set's mean motion (Kozai's) is turned into
// Brouwer's, whose semi-major axis follows by Kepler's third law.
class TleOrbit
{
public:
    static constexpr double EarthRadiusKm = 6378.135;

    // Empty unless the mean motion is positive, the eccentricity lies in [0, 1) and the
    // inclination in [0, 180] degrees.
    static std::optional<TleOrbit> fromMeanElements(double revolutionsPerDay, double eccentricity,
                                                    double inclinationDegrees);

    double periodMinutes;
    double semiMajorAxisKm;
    // Heights above the equatorial radius.
    double apogeeKm;
    double perigeeKm;
};
