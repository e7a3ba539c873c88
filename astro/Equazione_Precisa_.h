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
// - a run over many days (Giorni): the full chain every 20 days of TT, kept
//   as its departure from a Keplerian Sun reduced exactly to the equator and
//   the Earth's monthly swing (Tavola_Catena_), interpolated to each day and
//   added to those two computed for the day (Sole_Kepleriano_,
//   Oscillazione_Lunare_).
// Time scales: UT, the instant 0h UT1 of each date, TT = UT1 + Delta T
// (Delta_T_); TT, the instant 0h TT read as UT1 too, Delta T = 0 (the scale
// the five-term series is written in). Julian days as the program's: dates before 1582-10-15 Julian, after
// Gregorian; any day of the years 1 to 9999 is accepted, ERFA's model being
// meant for 1900-2100 (Epv00) and degrading outside.
class Equazione_Precisa_
{
public:
    enum class Scala { UT, TT };

    // Minutes, by the full chain, at the Julian day (0h or any instant) read
    // in the given scale.
    static double Completa(double giornoGiuliano, Scala scala);

    // quanti consecutive days from the Julian day at 0h giornoGiulianoZero,
    // read in the given scale: precisa receives each day's value. Within
    // 0.015 s of the full chain over 0001-5000 and 0.045 s to 9999 (the tests
    // measure it, every day of some centuries). A day's value depends on that
    // day alone: the same, bit for bit, in every run that holds it.
    static void Giorni(double giornoGiulianoZero, std::size_t quanti, Scala scala, double* precisa);
};
