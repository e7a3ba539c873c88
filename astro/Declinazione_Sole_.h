// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Sun's apparent declination of date, from the same mean elements as the
// equation of time (Newcomb's, 1900 epoch), by the low-precision solar
// coordinates of Meeus (Astronomical Algorithms, chapter 25, in the 1900-epoch
// form of his Astronomical Formulae for Calculators): the true longitude is the
// mean longitude plus the equation of the centre; nutation in longitude and
// aberration are taken in their two largest terms, and the obliquity is
// corrected for nutation. Geometric: no refraction.
//
// T: Julian centuries of 36525 days from Julian day 2415020.0 (TT), as
// Julian_Day_::Secoli_Giuliani gives it. Within 0.01 degrees of an accurate
// ephemeris (ERFA) over the years 1000 to 3000 (the tests hold the two side by
// side); any T is accepted.
class Declinazione_Sole_
{
public:
    // Degrees, -90 to 90.
    static double Gradi(double secoli);
};
