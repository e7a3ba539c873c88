// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Delta_T_.h"
#include "tests/GiornoGregoriano.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Values as published: the IERS's and the U.S. Naval Observatory's monthly
// table (deltat.data) and its table of historical values, at 0h of the date.
TEST(DeltaT, EqualsThePublishedMeasurements)
{
    const struct
    {
        int anno, mese, giorno;
        double secondi;
    } casi[] = {
        {1900, 1, 1, -2.72},   {1950, 1, 1, 29.15},   {1973, 2, 1, 43.4724}, {1980, 1, 1, 50.5387},
        {1990, 1, 1, 56.8553}, {2000, 1, 1, 63.8285}, {2010, 1, 1, 66.0699}, {2015, 1, 1, 67.6439},
        {2015, 7, 1, 67.8606}, {2020, 1, 1, 69.3612},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(Delta_T_::Giorno(GiornoGregoriano(c.anno, c.mese, c.giorno)), c.secondi, 0.1)
            << c.anno << "-" << c.mese << "-" << c.giorno;
}

// Before the telescope, the 2016 splines (Table S15.2020 at the start of its
// rows); far in the future, the long-term parabola -320 + 32.5 u^2.
TEST(DeltaT, ModelsBeforeAndAfterTheMeasurements)
{
    const struct
    {
        double anno, secondi, tolleranza;
    } casi[] = {
        {400.0, 6535.116, 1e-9},
        {1000.0, 1650.393, 1e-9},
        {1300.0, 681.149, 1e-9},
        {1600.0, 109.127, 1e-9},
        {2500.0, -320.0 + 32.5 * 6.75 * 6.75, 1e-9},
        {5000.0, -320.0 + 32.5 * 31.75 * 31.75, 1e-6},
        {9999.0, -320.0 + 32.5 * 81.74 * 81.74, 1e-6},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(Delta_T_::Secondi(c.anno), c.secondi, c.tolleranza) << c.anno;
    // A few years past the last measurement the Earth has kept close to it
    // (69.2 s in 2022-2023): no runaway.
    EXPECT_NEAR(Delta_T_::Secondi(2023.0), 69.2, 0.2);
}

// Day after day from the year 1 to 9999, across months, years, the 1582
// reform and each join of two models, Delta T moves smoothly: a step of a
// hundredth of a second would show in the change from one day to the next.
// The splines' own rows meet to their printed thousandth of a second.
TEST(DeltaT, ContinuousDayAfterDay)
{
    const double primo = GiornoGregoriano(1, 1, 1);
    const double ultimo = GiornoGregoriano(9999, 12, 31);
    double prima = Delta_T_::Giorno(primo);
    double passoPrima = Delta_T_::Giorno(primo + 1.0) - prima;
    double peggiore = 0.0;
    double dove = 0.0;
    for (double g = primo + 1.0; g <= ultimo; g += 1.0) {
        const double qui = Delta_T_::Giorno(g);
        const double passo = qui - prima;
        if (std::fabs(passo - passoPrima) > peggiore) {
            peggiore = std::fabs(passo - passoPrima);
            dove = g;
        }
        prima = qui;
        passoPrima = passo;
    }
    EXPECT_LT(peggiore, 2e-3) << "Julian day " << dove;
}

// One standard deviation: the historians' errors in the past, a tenth of a
// second while atomic clocks measured it, the predictions' spread after.
TEST(DeltaT, Uncertainty)
{
    const double u9999 = (9999.0 - 1825.0) / 100.0;
    const double u2500 = (2500.0 - 1825.0) / 100.0;
    const struct
    {
        double anno, secondi;
    } casi[] = {
        {1.0, 260.0},   {1000.0, 55.0},  {1600.0, 20.0},
        {1900.0, 1.0},  {2000.0, 0.1},   {2026.0, 2.0},
        {2100.0, 80.0}, {2500.0, 350.0}, {9999.0, 350.0 + u9999 * u9999 - u2500 * u2500},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(Delta_T_::Incertezza(c.anno), c.secondi, 1e-9 * c.secondi) << c.anno;
    // Half way from 1000 to 1100 in the logarithm.
    EXPECT_NEAR(Delta_T_::Incertezza(1050.0), std::sqrt(55.0 * 40.0), 1e-9);
}

} // namespace
