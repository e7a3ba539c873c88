// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"
#include "equazione/CorsaGrafico.h"

#include <cstddef>
#include <vector>

// The equation of time taken apart, for teaching: the yearly wave the orbit's
// eccentricity makes (the series with the obliquity set to 0) and the
// half-yearly one the obliquity makes (the series with the eccentricity set to
// 0), from the same series and mean elements as the red curve. The two add up
// to the red curve but for the cross term 4ye sin M cos 2L. Beside them the
// Sun's apparent declination of date. Every value is taken at 0h of its day,
// the instant of the red curve's value.
class ComponentiEquazione
{
public:
    // Minutes of time, as the red curve (whole hours dropped).
    struct Parti
    {
        double eccentricita;
        double obliquita;
    };

    // T: Julian centuries from Julian day 2415020.0, as the run takes it.
    static Parti AlSecolo(double secoli);
    static Parti DelGiorno(TDateTime giorno);
    // Degrees, -90 to 90.
    static double DeclinazioneDelGiorno(TDateTime giorno);

    // quanti consecutive days from primo: the two parts and the declination
    // into the arrays that are not null, a long stretch on two threads.
    static void Giorni(TDateTime primo, std::size_t quanti, double* eccentricita, double* obliquita,
                       double* declinazione);

    // The days of a stretch that are the first of a month (Gregorian, as the
    // dates are shown): their index from primo and their month, 1 to 12.
    struct PrimoDelMese
    {
        std::size_t indice;
        int mese;
    };
    static std::vector<PrimoDelMese> PrimiDelMese(TDateTime primo, std::size_t quanti);
};
