// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Oscillazione_Lunare_.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace {

constexpr double kRadianti = ERFA_DD2R;
// Minutes of time in a radian of hour angle.
constexpr double kMinutiRadiante = 720.0 / ERFA_DPI;
// The Moon's mean distance, km (Meeus 47, ELP 2000).
constexpr double kDistanzaMedia = 385000.56;
// The Earth's offset from the barycentre at that distance, au.
constexpr double kSpostamento = kDistanzaMedia / (1.0 + 81.30057) / (ERFA_DAU / 1000.0);
// Thousands of years from J2000 the swing in eraEpv00's series grows and lags
// against this one's, by about 3e-6 T^2 of itself and 3e-6 T^2 radians (T in
// Julian centuries): fitted to the full chain over 9000-9999, where it halves
// the run's largest gap (0.058 to 0.038 s); 0.1 % at the year 1.
constexpr double kDerivaAmpiezza = 3.0e-6;
constexpr double kDerivaFase = -3.0e-6;

} // namespace

double Oscillazione_Lunare_::Minuti(double giornoGiuliano, const Sole_Kepleriano_& sole)
{
    const double t = (giornoGiuliano - ERFA_DJ00) / ERFA_DJC;
    // Delaunay's arguments: elongation, the Moon's and the Sun's anomalies, argument of latitude.
    const double d = eraFad03(t);
    const double m1 = eraFal03(t);
    const double m = eraFalp03(t);
    const double f = eraFaf03(t);
    // Meeus table 47.A, the terms above 0.1 degrees and 1000 km; the Sun's
    // equation of the centre turns the mean elongation into the true one.
    const double longitudine = 6.288774 * std::sin(m1) + 1.274027 * std::sin(2.0 * d - m1) +
                               0.658314 * std::sin(2.0 * d) + 0.213618 * std::sin(2.0 * m1) - 0.185116 * std::sin(m) -
                               0.114332 * std::sin(2.0 * f);
    const double centroSole = 1.914602 * std::sin(m) + 0.019993 * std::sin(2.0 * m);
    const double distanza = kDistanzaMedia - 20905.355 * std::cos(m1) - 3699.111 * std::cos(2.0 * d - m1) -
                            2955.968 * std::cos(2.0 * d) - 569.925 * std::cos(2.0 * m1);
    const double latitudine = 5.128122 * kRadianti * std::sin(f);
    const double deriva = t * t;
    const double elongazione = d + (longitudine - centroSole) * kRadianti + kDerivaFase * deriva;
    const double spostamento =
        kSpostamento * (1.0 + kDerivaAmpiezza * deriva) * distanza / kDistanzaMedia / sole.distanza;
    const double cosenoDeclinazione = std::cos(sole.declinazione);
    const double inLongitudine = std::cos(sole.obliquita) / (cosenoDeclinazione * cosenoDeclinazione);
    const double inLatitudine = -std::sin(sole.obliquita) * std::cos(sole.ascensioneRetta) / cosenoDeclinazione;
    return spostamento *
           (inLongitudine * std::sin(elongazione) * std::cos(latitudine) + inLatitudine * std::sin(latitudine)) *
           kMinutiRadiante;
}
