// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/OraCivile.h"
#include "meridiana/SoleMeridiana.h"

#include "base/Calendario.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

TDateTime Giorno(int anno, int mese, int giorno)
{
    return Calendario::DaQDate(QDate(anno, mese, giorno));
}

// The European rule, every year alike: from the last Sunday of March to the
// Saturday before the last Sunday of October (the Sundays from a calendar).
TEST(OraCivile, SummerTimeByTheEuropeanRule)
{
    const struct
    {
        int anno, mese, giorno;
        bool legale;
    } casi[] = {
        {2026, 3, 28, false}, {2026, 3, 29, true},  {2026, 7, 1, true},    {2026, 10, 24, true}, {2026, 10, 25, false},
        {2026, 1, 15, false}, {2025, 3, 29, false}, {2025, 3, 30, true},   {2025, 10, 25, true}, {2025, 10, 26, false},
        {2000, 3, 26, true},  {2000, 10, 28, true}, {2000, 10, 29, false}, {1975, 3, 30, true},  {1, 3, 24, false},
        {1, 3, 25, true},     {1, 10, 28, false},   {9999, 12, 31, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(QDate(c.anno, c.mese, c.giorno).toString(Qt::ISODate).toStdString());
        EXPECT_EQ(OraCivile::OraLegale(Giorno(c.anno, c.mese, c.giorno)), c.legale);
    }
}

// A clock reading in standard hours: an hour less only where summer time is
// both kept and in force.
TEST(OraCivile, StandardTimeOfAClockReading)
{
    const struct
    {
        int mese, giorno, minuti;
        bool oraLegale;
        double ore;
    } casi[] = {
        {7, 1, 12 * 60, false, 12.0},   {7, 1, 12 * 60, true, 11.0}, {1, 15, 12 * 60, true, 12.0},
        {7, 1, 9 * 60 + 30, true, 8.5}, {7, 1, 0, true, -1.0},       {3, 28, 23 * 60 + 59, true, 23.0 + 59.0 / 60.0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.minuti);
        EXPECT_EQ(OraCivile::OraStandard(Giorno(2026, c.mese, c.giorno), c.minuti, c.oraLegale), c.ore);
    }
}

// The leap cycle of a year starts at the leap year at or before it; years 1 to
// 3, before any leap year, take the cycle of year 4.
TEST(SoleMeridiana, TheLeapCycleOfAYear)
{
    const struct
    {
        int anno, inizio;
    } cicli[] = {{2026, 2024}, {2024, 2024}, {2027, 2024}, {1901, 1896}, {1900, 1896}, {2100, 2096},
                 {2000, 2000}, {1, 4},       {3, 4},       {4, 4},       {9999, 9996}};
    for (const auto& c : cicli)
        EXPECT_EQ(SoleMeridiana::InizioCiclo(c.anno), c.inizio) << c.anno;
}

} // namespace
