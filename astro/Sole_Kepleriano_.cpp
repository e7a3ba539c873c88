// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Sole_Kepleriano_.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadianti = kPi / 180.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kGiorniSecolo = 36525.0;
// Minutes of time in a radian of hour angle.
constexpr double kMinutiRadiante = 720.0 / kPi;
// Annual aberration, degrees at one au (Meeus 25.10).
constexpr double kAberrazione = 0.0057183;

} // namespace

// Meeus, Astronomical Algorithms, 2nd ed.: 25.2-25.5 (L0, M, e, C), 25.5
// (distance), 22.2 (mean obliquity, two terms), 28.1 with the aberration of
// 25.10 (the equation of time, here with the sign reversed: mean minus
// apparent).
Sole_Kepleriano_::Sole_Kepleriano_(double giornoGiuliano)
{
    const double t = (giornoGiuliano - kJ2000) / kGiorniSecolo;
    const double longitudineMedia = (280.46646 + 36000.76983 * t + 0.0003032 * t * t) * kRadianti;
    const double anomalia = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * kRadianti;
    const double eccentricita = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
    const double centro = ((1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(anomalia) +
                           (0.019993 - 0.000101 * t) * std::sin(2.0 * anomalia) + 0.000289 * std::sin(3.0 * anomalia)) *
                          kRadianti;
    const double longitudine = longitudineMedia + centro;
    const double veraAnomalia = anomalia + centro;
    obliquita = (23.439291 - 0.0130042 * t) * kRadianti;
    distanza = 1.000001018 * (1.0 - eccentricita * eccentricita) / (1.0 + eccentricita * std::cos(veraAnomalia));
    const double seno = std::sin(longitudine);
    const double coseno = std::cos(longitudine);
    ascensioneRetta = std::atan2(std::cos(obliquita) * seno, coseno);
    declinazione = std::asin(std::sin(obliquita) * seno);
    equazione =
        -std::remainder(longitudineMedia - kAberrazione * kRadianti - ascensioneRetta, 2.0 * kPi) * kMinutiRadiante;
}
