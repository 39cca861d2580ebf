/*
 * Works out an orbit's period, semi-major axis, and apogee and perigee heights from three mean
 * elements. It recovers Brouwer's mean motion from Kozai's, working in Earth radii and minutes,
 * then scales lengths back to kilometres. Out-of-range inputs give an empty result before any
 * arithmetic is done.
 */
#include "TleOrbit.h"

#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr double MinutesPerDay = 1440;
constexpr double GravitationalParameterKm3PerS2 = 398600.8;
constexpr double J2 = 0.001082616;
// The square root of the gravitational parameter in Earth radii cubed per minute squared.
const double Ke = 60 / std::sqrt(TleOrbit::EarthRadiusKm * TleOrbit::EarthRadiusKm *
                                 TleOrbit::EarthRadiusKm / GravitationalParameterKm3PerS2);
} // namespace

std::optional<TleOrbit> TleOrbit::fromMeanElements(double revolutionsPerDay, double eccentricity,
                                                   double inclinationDegrees)
{
    // The tests are written negated so that a NaN, which fails every comparison, is refused too.
    if (!(revolutionsPerDay > 0) || !(eccentricity >= 0 && eccentricity < 1) ||
        !(inclinationDegrees >= 0 && inclinationDegrees <= 180))
        return std::nullopt;

    // Lengths in Earth radii, times in minutes.
    const double k2 = J2 / 2;
    const double kozaiMotion = revolutionsPerDay * 2 * Pi / MinutesPerDay;
    const double cosInclination = std::cos(inclinationDegrees * Pi / 180);
    const double beta2 = 1 - eccentricity * eccentricity;
    const double d1 =
        1.5 * k2 * (3 * cosInclination * cosInclination - 1) / (beta2 * std::sqrt(beta2));

    // Kepler's third law, a = (Ke/n)^(2/3), gives a first axis from the Kozai motion. delta1 and
    // a0 refine that axis, and the J2 term applied once more gives Brouwer's motion and the final
    // axis.
    const double a1 = std::cbrt((Ke / kozaiMotion) * (Ke / kozaiMotion));
    const double delta1 = d1 / (a1 * a1);
    const double a0 =
        a1 * (1 - delta1 / 3 - delta1 * delta1 - 134.0 / 81.0 * delta1 * delta1 * delta1);
    const double delta0 = d1 / (a0 * a0);
    const double brouwerMotion = kozaiMotion / (1 + delta0);
    const double a = std::cbrt((Ke / brouwerMotion) * (Ke / brouwerMotion));

    TleOrbit orbit{};
    orbit.periodMinutes = 2 * Pi / brouwerMotion;
    orbit.semiMajorAxisKm = a * EarthRadiusKm;
    // Heights are the apsis distances a(1+e) and a(1-e) less the equatorial radius.
    orbit.apogeeKm = a * (1 + eccentricity) * EarthRadiusKm - EarthRadiusKm;
    orbit.perigeeKm = a * (1 - eccentricity) * EarthRadiusKm - EarthRadiusKm;
    return orbit;
}
