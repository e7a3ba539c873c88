// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The precise equation of time: mean solar time minus apparent solar time,
// with mean solar time = UT1 and apparent solar time = the Greenwich hour
// angle of the true Sun + 12 h, i.e. UT1 - (GAST - alpha + 12 h), reduced to
// +-12 h, in minutes. Built on ERFA, the IAU's SOFA routines in C:
// - the full chain (Completa): the Earth's barycentric and heliocentric
//   position and velocity (eraEpv00), the Sun's light time, annual aberration
//   (eraAb), bias-precession-nutation IAU 2006/2000A (eraPnm06a) to the Sun's
//   apparent right ascension of date alpha, Greenwich apparent sidereal time
//   IAU 2006 from that matrix (eraGst06);
// - the fast chain of a run over many days (Giorni): the same on a grid of
//   days 20 apart, with the Earth-Moon barycentre from eraPlan94, IAU 2006
//   precession with IAU 2000B nutation (eraPn06, eraNut00b), interpolated to
//   each day, and the Earth's monthly
//   motion about that barycentre added day by day from the Moon's mean
//   elongation (eraFad03).
// Time scales: UT, the instant 0h UT1 of each date, TT = UT1 + Delta T
// (Delta_T_); TT, the instant 0h TT read as UT1 too, Delta T = 0 (the scale
// the five-term series is written in). Julian days as the program's: dates before 1582-10-15 Julian, after
// Gregorian; any day of the years 1 to 9999 is accepted, ERFA's models being
// meant for 1000-3000 (Plan94) and 1900-2100 (Epv00) and degrading outside.
class Equazione_Precisa_
{
public:
    enum class Scala { UT, TT };

    // Minutes, by the full chain, at the Julian day (0h or any instant) read
    // in the given scale.
    static double Completa(double giornoGiuliano, Scala scala);

    // quanti consecutive days from the Julian day at 0h giornoGiulianoZero,
    // read in the given scale: serie holds the five-term series of each day
    // (the red curve, its time argument the same Julian day), precisa
    // receives the precise value. Within 0.6 s of the full chain over
    // 1000-3000 (the tests measure it). The grid's nodes are the days whose
    // number (the Julian day at noon) is a multiple of 20, whatever the first
    // day: a day's value is the same, bit for bit, in every run that holds it.
    static void Giorni(double giornoGiulianoZero, std::size_t quanti, Scala scala, const double* serie,
                       double* precisa);
};
