// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Declinazione_Sole_.h"

#include "astro/Elementi_Solari.h"
#include "astro/Trigonometria.h"

#include <cmath>

namespace {

namespace ES = Elementi_Solari;

constexpr double kRadiantiGrado = 3.14159265358979323846 / 180.0;

double Seno(double gradi)
{
    return Trigonometria::Seno(gradi * kRadiantiGrado);
}

} // namespace

double Declinazione_Sole_::Gradi(double t)
{
    const double m = ES::Anomalia_Media(t);
    // Equation of the centre, degrees.
    const double centro = (1.919460 - 0.004789 * t - 0.000014 * t * t) * Seno(m) +
                          (0.020094 - 0.000100 * t) * Seno(2 * m) + 0.000293 * Seno(3 * m);
    const double longitudineVera = ES::Longitudine_Media(t) + centro;
    // Longitude of the Moon's ascending node: the argument of the nutation.
    const double nodo = 259.18 - 1934.142 * t;
    // Aberration (-0.00569) and nutation in longitude (-0.00479 sin node).
    const double longitudineApparente = longitudineVera - 0.00569 - 0.00479 * Seno(nodo);
    const double obliquitaApparente = ES::Obliquita(t) + 0.00256 * Trigonometria::Coseno(nodo * kRadiantiGrado);
    return Trigonometria::ArcoSeno(Seno(obliquitaApparente) * Seno(longitudineApparente)) / kRadiantiGrado;
}
