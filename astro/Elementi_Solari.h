// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// The steps of the solar elements and of the equation of time, shared by the
// one-instant class Coordinate_Solari_ and the many-day routine
// Equazione_Giorni_, so that both round every step alike. Each step is written
// without branches (both arms computed, one kept) so that a loop over days
// vectorises; the value kept is the one the plain branch would give.
// Compile every user with -ffp-contract=off: no step may be fused.
namespace Elementi_Solari {

// Eleven decimals, as the program has always used, both ways between degrees
// and radians; the tables the program reproduces depend on these digits.
constexpr double kPi = 3.14159265359;
constexpr double kGradiGiro = 360.0;
constexpr double kGradiOra = 15.0;
constexpr double kMinutiOra = 60.0;

// Degrees in and out. Angles beyond +-360 lose their whole turns and keep their
// sign: above 360 they land in [0, 360), below -360 in (-360, 0]; from -360 to
// 360, both included, they pass unchanged.
inline double Riduci_Angolo(double gradi)
{
    const double ridotto = gradi - kGradiGiro * std::trunc(gradi / kGradiGiro);
    return std::fabs(gradi) > kGradiGiro ? ridotto : gradi;
}

// Degrees of an angle already reduced (from -360 to 360) in, radians out; pi
// x angle is rounded before the division.
inline double Ridotto_Radianti(double gradi)
{
    return kPi * gradi / 180.0;
}

// Degrees in, radians out; the angle is reduced first. An angle that
// Riduci_Angolo returns lies within +-360, so reducing it again leaves it as it
// is: Ridotto_Radianti of a reduced angle is Gradi_Radianti of it.
inline double Gradi_Radianti(double gradi)
{
    return Ridotto_Radianti(Riduci_Angolo(gradi));
}

// Radians in, degrees out, reduced.
inline double Radianti_Gradi(double radianti)
{
    return Riduci_Angolo(radianti / kPi * 180.0);
}

// T below: Julian centuries of 36525 days from JD 2415020.0. The polynomials
// are Newcomb's, meant for a few centuries around 1900; any T is accepted.

// Mean longitude of the Sun, degrees, reduced: L = 279.69668 + 36000.76892 T + 0.0003025 T^2.
inline double Longitudine_Media(double t)
{
    return Riduci_Angolo((36000.76892 * t + 279.69668) + 0.0003025 * t * t);
}

// Mean anomaly of the Sun, degrees, reduced:
// M = 358.47583 + 35999.04975 T - 0.00015 T^2 - 0.0000033 T^3, each term
// subtracted from the partial sum.
inline double Anomalia_Media(double t)
{
    double m = 35999.04975 * t + 358.47583;
    m = m - 0.00015 * t * t;
    m = m - 0.0000033 * t * t * t;
    return Riduci_Angolo(m);
}

// Eccentricity of the Earth's orbit: e = 0.01675104 - 0.0000418 T - 0.000000126 T^2.
inline double Eccentricita(double t)
{
    const double e = 0.01675104 - 0.0000418 * t;
    return e - 0.000000126 * t * t;
}

// Mean obliquity of the ecliptic, degrees, not reduced:
// eps = 23.452294 - 0.0130125 T - 0.00000164 T^2 + 0.000000503 T^3.
inline double Obliquita(double t)
{
    double eps = 23.452294 - 0.0130125 * t;
    eps = eps - 0.00000164 * t * t;
    return eps + 0.000000503 * t * t * t;
}

// The argument, in radians, of tan(obliquity / 2), the obliquity in degrees;
// the square of that tangent is the y of the series.
inline double Argomento_Tangente(double obliquita)
{
    return Gradi_Radianti(obliquita * 0.5);
}

// Equation of time in radians from the sines of the instant, e and
// t = tan(obliquity / 2):
//   ET = -(y sin 2L - 2e sin M + 4ey sin M cos 2L - y^2/2 sin 4L - 5/4 e^2 sin 2M), y = t^2.
// Each term is rounded on its own and the terms are added in this order.
inline double Equazione(double seno2L, double coseno2L, double senoM, double seno4L, double seno2M, double e,
                        double tangente)
{
    const double y = tangente * tangente;
    const double t1 = seno2L * y;
    const double t2 = senoM * (-2 * e);
    const double t3 = coseno2L * (senoM * (4 * y * e));
    const double t4 = seno4L * (-0.5 * y * y);
    const double t5 = seno2M * (-1.25 * e * e);
    return ((((t1 + t2) + t3) + t4) + t5) * -1;
}

// Degrees to minutes of time: 1 degree is 4 minutes; whole hours are dropped,
// so the result lies strictly between -60 and 60 and keeps its sign (a typed
// obliquity above about 51 degrees wraps on some days).
inline double Gradi_Minuti(double gradi)
{
    const double ore = gradi / kGradiOra;
    return (ore - std::trunc(ore)) * kMinutiOra;
}

// Minutes of time of an equation of time of at most 2 radians: its degrees (at
// most about 115) are the ones the reduction would leave as they are.
inline double Minuti_Entro_Un_Giro(double equazione)
{
    return Gradi_Minuti(equazione / kPi * 180.0);
}

} // namespace Elementi_Solari
