// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Delta_T_.h"

#include "astro/InterpolataLogaritmica.h"

#include <array>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

// 2000-01-01 0h, Julian day, and the Gregorian calendar's mean year, days.
constexpr double kInizio2000 = 2451544.5;
// This is a mean length, so a later 1 January need not fall on a whole number: 2001-01-01 0h is
// 366 days after the origin and gives about 2001.002.
constexpr double kAnnoGregoriano = 365.2425;

// Delta T on 1 January of each year from kPrimoAnno, seconds.
constexpr int kPrimoAnno = 1657;
// The index is the year minus kPrimoAnno, ten values a row, so values can be added only at the end
// and without gaps. The comment on each row gives the year of its first value.
constexpr double kMisurati[] = {
    44,     43,     40,     38,     37,     36,     37,     38,     36,     35,     // 1657
    34,     33,     32,     31,     30,     29,     29,     28,     27,     26,     // 1667
    25,     25,     26,     26,     25,     24,     24,     24,     24,     24,     // 1677
    23,     23,     22,     22,     22,     21,     21,     21,     21,     20,     // 1687
    20,     20,     20,     21,     21,     20,     20,     19,     19,     19,     // 1697
    20,     20,     20,     20,     20,     21,     21,     21,     21,     21,     // 1707
    21,     21,     21,     21.1,   21,     20.9,   20.7,   20.4,   20,     19.4,   // 1717
    18.7,   17.8,   17,     16.6,   16.1,   15.7,   15.3,   14.7,   14.3,   14.1,   // 1727
    14.1,   13.7,   13.5,   13.5,   13.4,   13.4,   13.3,   13.2,   13.2,   13.1,   // 1737
    13,     13.3,   13.5,   13.7,   13.9,   14,     14.1,   14.1,   14.3,   14.4,   // 1747
    14.6,   14.7,   14.7,   14.8,   14.9,   15,     15.2,   15.4,   15.6,   15.6,   // 1757
    15.9,   15.9,   15.7,   15.7,   15.7,   15.9,   16.1,   15.9,   15.7,   15.3,   // 1767
    15.5,   15.6,   15.6,   15.6,   15.5,   15.4,   15.2,   14.9,   14.6,   14.3,   // 1777
    14.1,   14.2,   13.7,   13.3,   13,     13.2,   13.1,   13.3,   13.5,   13.2,   // 1787
    13.1,   13,     12.6,   12.6,   12,     11.8,   11.4,   11.1,   11.1,   11.1,   // 1797
    11.1,   11.2,   11.5,   11.2,   11.7,   11.9,   11.8,   11.8,   11.8,   11.6,   // 1807
    11.5,   11.4,   11.3,   11.13,  10.94,  10.29,  9.94,   9.88,   9.72,   9.66,   // 1817
    9.51,   9.21,   8.6,    7.95,   7.59,   7.36,   7.1,    6.89,   6.73,   6.39,   // 1827
    6.25,   6.25,   6.22,   6.22,   6.3,    6.35,   6.32,   6.33,   6.37,   6.4,    // 1837
    6.46,   6.48,   6.53,   6.55,   6.69,   6.84,   7.03,   7.15,   7.26,   7.23,   // 1847
    7.21,   6.99,   7.19,   7.35,   7.41,   7.36,   6.95,   6.45,   5.92,   5.15,   // 1857
    4.11,   2.94,   1.97,   1.04,   0.11,   -0.82,  -1.7,   -2.48,  -3.19,  -3.84,  // 1867
    -4.43,  -4.79,  -5.09,  -5.36,  -5.37,  -5.34,  -5.4,   -5.58,  -5.74,  -5.69,  // 1877
    -5.67,  -5.73,  -5.78,  -5.86,  -6.01,  -6.28,  -6.53,  -6.5,   -6.41,  -6.11,  // 1887
    -5.63,  -4.68,  -3.72,  -2.7,   -1.48,  -0.08,  1.26,   2.59,   3.92,   5.2,    // 1897
    6.29,   7.68,   9.13,   10.38,  11.64,  13.23,  14.69,  16,     17.19,  18.19,  // 1907
    19.13,  20.14,  20.86,  21.41,  22.06,  22.51,  23.01,  23.46,  23.63,  23.95,  // 1917
    24.39,  24.34,  24.1,   24.02,  23.98,  23.89,  23.93,  23.88,  23.91,  23.76,  // 1927
    23.91,  23.96,  24.04,  24.35,  24.82,  25.3,   25.77,  26.27,  26.76,  27.27,  // 1937
    27.77,  28.25,  28.7,   29.15,  29.57,  29.97,  30.36,  30.72,  31.07,  31.349, // 1947
    31.677, 32.166, 32.671, 33.15,  33.584, 33.992, 34.466, 35.03,  35.738, 36.546, // 1957
    37.429, 38.291, 39.204, 40.182, 41.17,  42.227, 43.376, 44.484, 45.476, 46.457, // 1967
    47.521, 48.534, 49.586, 50.539, 51.381, 52.167, 52.956, 53.788, 54.343, 54.871, // 1977
    55.322, 55.82,  56.3,   56.855, 57.565, 58.309, 59.122, 59.984, 60.785, 61.629, // 1987
    62.295, 62.966, 63.467, 63.829, 64.091, 64.3,   64.473, 64.574, 64.688, 64.845, // 1997
    65.146, 65.457, 65.777, 66.07,  66.325, 66.603, 66.907, 67.281, 67.644, 68.102, // 2007
    68.593, 68.968, 69.22,  69.361, 69.359, 69.294,                                 // 2017
};
constexpr int kAnniMisurati = static_cast<int>(std::size(kMisurati));
// With 366 values, 1657 + 366 - 1 = 2022. A value added or lost without moving kUltimaMisura stops
// the build; otherwise Secondi would start its extrapolation at a year the last value does not
// belong to.
static_assert(kPrimoAnno + kAnniMisurati - 1 == static_cast<int>(Delta_T_::kUltimaMisura));

// Table S15.2020: from x0 to x1 (decimal years), with t = (y - x0) / (x1 - x0),
// a0 + a1 t + a2 t^2 + a3 t^3 seconds; the rows that reach the years 1 to 1657.
struct Tratto
{
    // The coefficients run from the cubic one down to the constant, and the rows below are filled
    // in by position, so this order must not change.
    double x0, x1, a3, a2, a1, a0;
};
constexpr Tratto kSpline[] = {
    {-100, 400, -503.433, 1303.151, -5822.270, 11557.668}, {400, 1000, 1085.087, -298.291, -5671.519, 6535.116},
    {1000, 1150, -25.346, 184.811, -753.210, 1650.393},    {1150, 1300, -24.641, 108.771, -459.628, 1056.647},
    {1300, 1500, -29.414, 61.953, -421.345, 681.149},      {1500, 1600, 16.197, -6.572, -192.841, 292.343},
    {1600, 1650, 3.018, 10.505, -78.697, 109.127},         {1650, 1720, -2.127, 38.333, -68.089, 43.952},
};

// Where the splines give way to the measured values, and where their offset
// from them starts to grow.
constexpr double kInizioRaccordo = 1600.0;

// The long-term parabola and the year the extrapolation reaches it.
constexpr double kParabolaZero = 1825.0;
constexpr double kParabolaCostante = -320.0;
constexpr double kParabolaCoefficiente = 32.5;
// Secondi uses this year both as the right end of the cubic and as the start of the plain
// parabola, so the two meet here.
constexpr double kFineEstrapolazione = 2500.0;

double Parabola(double anno)
{
    // u is in centuries: for 2500 it is 6.75, and the parabola gives -320 + 32.5 * 45.5625, about
    // 1160.8 s.
    const double u = (anno - kParabolaZero) / 100.0;
    return kParabolaCostante + kParabolaCoefficiente * u * u;
}

double PendenzaParabola(double anno)
{
    // The derivative of Parabola per year, not per century, hence the division by 100 squared. In
    // 2500 it is 65 * 675 / 10000, about 4.39 s a year.
    return 2.0 * kParabolaCoefficiente * (anno - kParabolaZero) / 10000.0;
}

double Spline(double anno)
{
    const Tratto* tratto = &kSpline[0];
    // The last row starting at or before the year wins, so a shared boundary belongs to the later
    // row. x1 is not checked: a year before the first row or past the last would extend that row's
    // cubic.
    for (const Tratto& t : kSpline)
        if (anno >= t.x0)
            tratto = &t;
    // For 1657 the row is 1650 to 1720 and t is 0.1, which gives about 37.52 s.
    const double t = (anno - tratto->x0) / (tratto->x1 - tratto->x0);
    return tratto->a0 + t * (tratto->a1 + t * (tratto->a2 + t * tratto->a3));
}

// The cubic from (x0, y0) with slope d0 to (x1, y1) with slope d1, at x.
double Hermite(double x, double x0, double y0, double d0, double x1, double y1, double d1)
{
    const double l = x1 - x0;
    const double t = (x - x0) / l;
    const double t2 = t * t;
    const double t3 = t2 * t;
    // The slopes are per unit of x while the polynomials are in t, so both are multiplied by the
    // length l. At t = 0 only y0 remains, at t = 1 only y1. x0 and x1 must differ.
    return (2.0 * t3 - 3.0 * t2 + 1.0) * y0 + (t3 - 2.0 * t2 + t) * l * d0 + (-2.0 * t3 + 3.0 * t2) * y1 +
           (t3 - t2) * l * d1;
}

// The slope of the measured values at the year of index i, seconds a year.
double PendenzaMisurata(int i)
{
    // The first and last years have a neighbour on one side only, so the slope is the plain
    // difference with it; for 2022 it is 69.294 - 69.359 = -0.065.
    if (i == 0)
        return kMisurati[1] - kMisurati[0];
    if (i == kAnniMisurati - 1)
        return kMisurati[i] - kMisurati[i - 1];
    // Half the difference across two years. The intervals on either side of a year share this
    // slope, so the curve has no corner there.
    return 0.5 * (kMisurati[i + 1] - kMisurati[i - 1]);
}

double Misurato(double anno)
{
    const double x = anno - kPrimoAnno;
    int i = static_cast<int>(std::floor(x));
    // The interval needs a value at i + 1. The last measured year has none after it, so it is
    // taken as the right end of the last interval. There is no such limit below: the year must not
    // precede kPrimoAnno.
    if (i >= kAnniMisurati - 1)
        i = kAnniMisurati - 2;
    return Hermite(x, i, kMisurati[i], PendenzaMisurata(i), i + 1.0, kMisurati[i + 1], PendenzaMisurata(i + 1));
}

// The latest year must stay last, because Incertezza continues from back(). The size is written
// out: with fewer pairs than 20 the array would end in zeros, and back() would return those. The
// values must be positive to have a logarithm.
constexpr std::array<std::pair<double, double>, 20> kIncertezza = {{
    {1.0, 260.0},  {500.0, 140.0}, {1000.0, 55.0}, {1100.0, 40.0}, {1200.0, 30.0},  {1300.0, 20.0},  {1600.0, 20.0},
    {1700.0, 7.0}, {1800.0, 6.0},  {1850.0, 3.0},  {1900.0, 1.0},  {1955.0, 0.1},   {2022.0, 0.1},   {2023.0, 0.5},
    {2026.0, 2.0}, {2030.0, 5.0},  {2050.0, 20.0}, {2100.0, 80.0}, {2200.0, 180.0}, {2500.0, 350.0},
}};

} // namespace

double Delta_T_::Anno(double giornoGiuliano)
{
    return 2000.0 + (giornoGiuliano - kInizio2000) / kAnnoGregoriano;
}

double Delta_T_::Secondi(double anno)
{
    // The tests go from the outside in and each relies on those before it: past this one the year
    // lies within the splines' start and 2500, which the later branches take for granted.
    if (anno < kSpline[0].x0 || anno >= kFineEstrapolazione)
        return Parabola(anno);
    // The cubic leaves 2022 at 69.294 s with the last measured slope and arrives in 2500 with the
    // parabola's value and slope, so neither join shows a step or a corner.
    if (anno >= kUltimaMisura)
        return Hermite(anno, kUltimaMisura, kMisurati[kAnniMisurati - 1], PendenzaMisurata(kAnniMisurati - 1),
                       kFineEstrapolazione, Parabola(kFineEstrapolazione), PendenzaParabola(kFineEstrapolazione));
    if (anno >= kPrimoAnno)
        return Misurato(anno);
    if (anno <= kInizioRaccordo)
        return Spline(anno);
    // The offset grows as 3 s^2 - 2 s^3, level at both ends.
    const double s = (anno - kInizioRaccordo) / (kPrimoAnno - kInizioRaccordo);
    // About 44 - 37.52 = 6.48 s. The whole of it is added at 1657, where the measured values take
    // over, none at 1600, and half, 3.24 s, midway at 1628.5.
    const double scarto = kMisurati[0] - Spline(kPrimoAnno);
    return Spline(anno) + scarto * s * s * (3.0 - 2.0 * s);
}

double Delta_T_::Giorno(double giornoGiuliano)
{
    return Secondi(Anno(giornoGiuliano));
}

double Delta_T_::Incertezza(double anno)
{
    const double ultimo = kIncertezza.back().first;
    if (anno <= ultimo)
        return InterpolataLogaritmica(kIncertezza, anno);
    // The square of the centuries from the parabola's zero year, that is, the error in seconds
    // made by an error of 1 in its coefficient.
    const auto quadrato = [](double y) {
        const double u = (y - kParabolaZero) / 100.0;
        return u * u;
    };
    // Only the growth since the last year of the table is added, so the curve goes on from 350 s
    // without a step: for 2600 it is 350 + (60.0625 - 45.5625) = 364.5 s.
    return kIncertezza.back().second + (quadrato(anno) - quadrato(ultimo));
}
