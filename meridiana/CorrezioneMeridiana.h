// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"

#include <QString>

#include <array>
#include <optional>

// What a passer-by adds to a sundial's reading to get the time on a watch.
//
// For a sundial at longitude L (degrees, east positive) in a time zone whose
// standard meridian is Lz (degrees, east positive; 15 for Italy), on a day:
//
//     correction (minutes) = E + 4 (Lz - L) + S
//
// E is the equation of time (mean minus apparent solar time: the series and
// the obliquity of date of the red curve) at the dial's local mean noon, that
// is at 12h - L/15 h Greenwich time: the day's Julian centuries at 0h plus
// that fraction of a day over 36525. S is 60 on days when summer time is in
// force at noon and 0 otherwise. Summer time follows the European rule for
// every year: from the last Sunday of March to the day before the last Sunday
// of October, both included. Clock time = sundial time + correction.
class CorrezioneMeridiana
{
public:
    struct Luogo
    {
        double longitudine = 0.0; // degrees, east positive
        double meridiano = 15.0;  // the time zone's standard meridian, degrees
        bool oraLegale = false;   // whether summer time is added
    };

    // The days of the plaque's columns, and its rows: the twelve months.
    static constexpr std::array<int, 6> kGiorniTarga = {1, 6, 11, 16, 21, 26};
    using Targa = std::array<std::array<int, 6>, 12>;

    static constexpr double kLimiteGradi = 180.0;

    // The correction for a day, unrounded, in minutes.
    static double Correzione(TDateTime giorno, const Luogo& luogo);
    // Rounded to the whole minute, half a minute away from zero.
    static int Arrotonda(double minuti);
    // The plaque of a year (1 to 9999): a row per month, a column per day of kGiorniTarga.
    static Targa TargaAnno(int anno, const Luogo& luogo);
    // The plaque that serves every year: each day's correction without summer
    // time averaged over the four years of the leap cycle of anno (as the noon
    // mark's mean year takes them), then summer time as in anno, then rounded.
    static Targa TargaMedia(int anno, const Luogo& luogo);
    // "+13", "−6" (with the minus sign), "0".
    static QString Cella(int minuti);

    // A longitude or a meridian: from -180 to 180, both included.
    static bool GradiValidi(double gradi);
};
