// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"

// Civil time at a place: the standard time of its zone, whose meridian the
// caller gives, and summer time by the European rule, applied to every year:
// from the last Sunday of March to the day before the last Sunday of October,
// both included, the clock reads one hour more.
class OraCivile
{
public:
    static constexpr double kMinutiOraLegale = 60.0;

    // Summer time in force at noon of the day.
    static bool OraLegale(TDateTime giorno);
    // The standard time, hours, of a clock reading (minutes from 00:00) on a
    // day: an hour less where summer time is kept and in force.
    static double OraStandard(TDateTime giorno, int minutiOrologio, bool oraLegale);
};
