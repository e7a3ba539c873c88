// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The equation of time of many consecutive days at once, for runs over
// centuries and millennia: the same steps as Coordinate_Solari_, a pass of
// days at a time, with the sines, cosines and tangents of a pass computed
// together by SLEEF's functions (1 ulp; on x86-64 its vectorised ones, chosen
// for the processor at run time) and sin 4L, sin 2M from the double-angle
// identities.
//
// Every value lies within 1e-12 minutes of what Coordinate_Solari_ gives for
// the same day (the tests hold the two side by side over the whole calendar);
// a typed obliquity whose series is badly conditioned (tan^2(eps/2) above 1,
// where a last-bit difference of a sine would grow past that) is computed by
// Coordinate_Solari_ itself, day by day.
class Equazione_Giorni_
{
public:
    // giornoGiulianoZero: Julian day at 0h (fraction .5) of the first day, as
    // Julian_Day_::Giorno_Giuliano_Zero gives it; day i is that day plus i.
    // Range: the days of the years 1 to 9999 (T from -19 to 81 centuries), where
    // the obliquity of date keeps its series well conditioned.
    // rossi[i]: the equation of time in minutes with the obliquity of date;
    // when blu is given, blu[i]: the same with the given obliquity (degrees).
    // istruzioni: the processor's best (AVX2 where present) or, to check the
    // build every x86-64 runs, the common ones; the portable build has one.
    enum class Istruzioni { Migliori, Comuni };
    static void Calcola(double giornoGiulianoZero, std::size_t quanti, double* rossi, double* blu, double obliquita,
                        Istruzioni istruzioni = Istruzioni::Migliori);
};
