// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"

// The time argument of the astronomy for a day of the program's calendar, as
// the run, the events, the equation's parts and the sundial all take it.
//
// Days before 1582-10-15 go to the astronomy as the Julian-calendar dates they
// are (Julian_Day_ reads such dates so), so that every point carries the
// equation of time of the day it is drawn at; the days after a day follow one
// a Julian day, across the 1582 seam too.
class Istante
{
public:
    // The Julian day at 0h of the day.
    static double GiornoGiuliano(TDateTime giorno);
    // Julian centuries from the 1900 epoch at 0h of the day.
    static double Secoli(TDateTime giorno);
    // The same a fraction of a day later (Greenwich time; below 0 or above 1
    // reaches into the day before or after): Secoli(giorno) + frazione / 36525.
    static double Secoli(TDateTime giorno, double frazione);
};
