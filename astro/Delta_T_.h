// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Delta T = TT - UT1, seconds, as a continuous function of the instant: the
// Earth's rotation as measured where it was measured, modelled before and
// after, with its uncertainty.
//
// Years are decimal years of the proleptic Gregorian calendar counted from
// the instant itself, 2000.0 at 2000-01-01 0h: there is no step at a month's
// or a year's first day, and the Julian calendar of the dates before 1582
// does not change the instant's year.
//
// - 1657.0 to 2022.0: the measured values, a value at each 1 January,
//   joined by a cubic through the neighbouring years (the slopes from the
//   years either side): 1657 to 1972 the U.S. Naval Observatory's table of
//   historical values, from 1973 the IERS's (finals2000A, TT - UT1 from
//   UT1 - UTC and the leap seconds), as Debian's python3-skyfield 1.45
//   distributes them.
// - Before 1657: Stephenson, Morrison and Hohenkerk (2016, Proc. R. Soc. A
//   472, 20160404) with their 2020 addendum (Morrison et al. 2021, Proc. R.
//   Soc. A 477, 20200776; the cubic splines of their Table S15.2020), moved
//   onto the measured value of 1657 by an offset that grows smoothly from
//   nothing at 1600 (the two differ by 6.5 s in 1657).
// - After 2022.0: a cubic from the last measured value and slope to the
//   long-term parabola of the same authors, -320 + 32.5 u^2 s with
//   u = (y - 1825) / 100, reached with its slope in 2500, and that parabola
//   beyond.
class Delta_T_
{
public:
    // The last measured instant, decimal year.
    static constexpr double kUltimaMisura = 2022.0;

    // Decimal year of a Julian day (any instant).
    static double Anno(double giornoGiuliano);
    // Seconds at a decimal year.
    static double Secondi(double anno);
    // Seconds at a Julian day.
    static double Giorno(double giornoGiuliano);
    // One standard deviation, seconds, at a decimal year, interpolated in its
    // logarithm between the values below.
    // - Up to 1600, the standard errors of Morrison and Stephenson (2004,
    //   J. Hist. Astron. 35, 327): 260 s at the year 1, 140 at 500, 55 at
    //   1000, 20 from 1300 to 1600.
    // - 1700 to 1850: as far apart as the published series are (the U.S.
    //   Naval Observatory's and the 2016 splines differ by up to 7 s): 7 s
    //   at 1700, 6 at 1800, 3 at 1850; 1 s at 1900; 0.1 s from 1955, the
    //   atomic clocks, to the last measurement.
    // - After it, the spread of the published predictions: 0.5 s a year on,
    //   2 s at 2026, 5 at 2030, 20 at 2050, 80 at 2100, 180 at 2200, 350 at
    //   2500 (two accepted long-term models differ by 300 s there); beyond,
    //   growing as an error of 1 s per century squared in the parabola's
    //   coefficient does.
    static double Incertezza(double anno);
};
