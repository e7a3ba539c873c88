// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"

// The Sun as the sundial's computations take it: at an instant of a day, in
// Greenwich time, with the red curve's equation of time (the series with the
// obliquity of date) and the apparent declination of Declinazione_Sole_; and
// the leap cycle over which a mean year is taken.
class SoleMeridiana
{
public:
    struct Sole
    {
        double declinazione; // degrees
        double equazione;    // minutes, mean minus apparent
    };

    // The Sun on a day at so many hours of Greenwich time (the time argument:
    // the day's Julian centuries at 0h plus that fraction of a day over 36525).
    static Sole AllOra(TDateTime giorno, double oreGreenwich);
    // Its equation of time alone.
    static double Equazione(TDateTime giorno, double oreGreenwich);

    // The years of a leap cycle, and the first of the cycle of a year: the
    // four years from the multiple of four at or before it, which is the leap
    // year but in the century years that are not (2100 to 2103 is the cycle of
    // 2101, which has no 29 February; the leap year before, 2096, would make a
    // cycle without 2101); years 1 to 3 take the years 1 to 4.
    static constexpr int kAnniCiclo = 4;
    static int InizioCiclo(int anno);
};
