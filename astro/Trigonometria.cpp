// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Trigonometria.h"

#include <sleef.h>

double Trigonometria::Seno(double radianti)
{
    return Sleef_sin_u10(radianti);
}

double Trigonometria::Coseno(double radianti)
{
    return Sleef_cos_u10(radianti);
}

double Trigonometria::Tangente(double radianti)
{
    return Sleef_tan_u10(radianti);
}

double Trigonometria::ArcoSeno(double x)
{
    return Sleef_asin_u10(x);
}
