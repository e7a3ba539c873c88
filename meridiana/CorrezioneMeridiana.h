// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"
#include "meridiana/OraCivile.h"

#include <QString>

#include <array>
#include <optional>

// What a passer-by adds to a sundial's reading to get the time on a watch.
//
// For a sundial at longitude L (degrees, east positive) whose clocks keep the
// standard time of a meridian Lz (degrees, east positive; 15 for Italy) and S
// minutes of summer time at noon of a day (OraCivile):
//
//     correction (minutes) = E + 4 (Lz - L) + S
//
// E is the equation of time (mean minus apparent solar time: the series and
// the obliquity of date of the red curve) at the dial's local mean noon, that
// is at 12h - L/15 h Greenwich time: the day's Julian centuries at 0h plus
// that fraction of a day over 36525. Clock time = sundial time + correction.
class CorrezioneMeridiana
{
public:
    struct Luogo
    {
        double longitudine = 0.0; // degrees, east positive
        OraCivile ora;            // the clock's time
    };

    // The days of the plaque's columns, and its rows: the twelve months.
    static constexpr std::array<int, 6> kGiorniTarga = {1, 6, 11, 16, 21, 26};
    // A cell of the plaque: the minutes, and on a day that is in standard
    // time in some years of a leap cycle and in summer time in others, the
    // minutes in summer time beside those in standard time.
    struct Cella
    {
        int minuti = 0;
        std::optional<int> legale;
        bool operator==(const Cella& altra) const { return minuti == altra.minuti && legale == altra.legale; }
    };
    using Targa = std::array<std::array<Cella, 6>, 12>;

    static constexpr double kLimiteGradi = 180.0;

    // The correction for a day, unrounded, in minutes.
    static double Correzione(TDateTime giorno, const Luogo& luogo);
    // Rounded to the whole minute, half a minute away from zero.
    static int Arrotonda(double minuti);
    // The plaque of a year (1 to 9999): a row per month, a column per day of kGiorniTarga.
    static Targa TargaAnno(int anno, const Luogo& luogo);
    // The plaque that serves every year: each day's correction without summer
    // time averaged over the four years of the leap cycle of anno (as the noon
    // mark's mean year takes them), then the summer time the day has in the
    // years of the cycle: both values where it has standard time in some and
    // summer time in others.
    static Targa TargaMedia(int anno, const Luogo& luogo);
    // "+13", "−6" (with the minus sign), "0"; "+20/+80" for a cell with both.
    static QString Testo(const Cella& cella);
    // True when some cell has both values.
    static bool ConDoppie(const Targa& targa);

    // A longitude or a meridian: from -180 to 180, both included.
    static bool GradiValidi(double gradi);
};
