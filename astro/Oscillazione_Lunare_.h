// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astro/Sole_Kepleriano_.h"

// The Earth's monthly swing about the Earth-Moon barycentre as it moves the
// Sun's apparent right ascension, minutes of time: the Earth lies M/(E+M) of
// the Moon's distance from the barycentre, on the far side (Earth/Moon mass
// ratio 81.30057, IAU 2009), so the Sun seen from it moves towards the Moon's
// direction by that offset over the Sun's distance: in longitude by it times
// the sine of the elongation, in latitude by it times the sine of the Moon's
// latitude; d(alpha) = cos(eps) / cos^2(delta) d(lambda) - sin(eps) cos(alpha)
// / cos(delta) d(beta). The Moon from Meeus (Astronomical Algorithms, 2nd ed.,
// chapter 47): its largest six terms in longitude, four in distance, one in
// latitude, on the IERS 2003 fundamental arguments (eraFad03 and the others);
// the Sun's place and distance from Sole_Kepleriano_.
//
// Up to 0.45 s; the terms left out, and Meeus's arguments against those ERFA's
// full chain follows, leave under 0.01 s over 1000-3000, 0.04 s at 9999 (the
// tests measure the whole run).
class Oscillazione_Lunare_
{
public:
    // At a Julian day of TT, with the Sun there.
    static double Minuti(double giornoGiuliano, const Sole_Kepleriano_& sole);
};
