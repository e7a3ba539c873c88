// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Sun of Meeus's low-accuracy theory (Astronomical Algorithms, 2nd ed.,
// chapter 25): geometric mean longitude and mean anomaly as quadratics in
// Julian centuries of TT from J2000.0, the equation of the centre to sin 3M,
// the mean obliquity's first two terms, 20.4898" of aberration; no nutation,
// no planetary term. Its right ascension is reduced to the equator exactly
// (atan2), not by a series, so that its equation of time carries every
// harmonic of the year the Sun's own has: what it leaves out is smooth over
// weeks, the Earth's monthly swing apart (Oscillazione_Lunare_).
//
// Within about 0.01 degrees of the Sun over 1800-2200; any instant is
// accepted, the elements drifting further from the Sun's away from J2000.
class Sole_Kepleriano_
{
public:
    // At a Julian day of TT.
    explicit Sole_Kepleriano_(double giornoGiuliano);

    double equazione;       // minutes of time: mean solar time minus apparent, -12 h to 12 h
    double ascensioneRetta; // apparent, radians, -pi to pi
    double declinazione;    // radians
    double distanza;        // au
    double obliquita;       // mean obliquity, radians
};
