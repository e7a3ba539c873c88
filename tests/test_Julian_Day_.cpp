// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Julian_Day_.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

// Reads and drives the private state the class keeps to itself.
class Julian_Day_Ispettore
{
public:
    // Copied by value, so a state read earlier stays as it was when the object is set again.
    struct Stato
    {
        int anno, mese, giorno, ora, minuto;
        double giornoGiuliano;
    };

    // The braces fill Stato by position: the order here must follow the order of its fields, or
    // two integers swap places with no complaint from the compiler.
    static Stato Leggi(const Julian_Day_& g) { return {g.Anno, g.Mese, g.Giorno, g.Ora, g.Minuto, g.GiornoGiuliano}; }

    // The way back from Imposta_Data: only the Julian day is planted, then Calcola_Data works out
    // the rest. The other members start at the default -4712-01-01 12:00, so zeros in the result
    // were written by Calcola_Data and are not leftovers.
    static Stato DaGiornoGiuliano(double giornoGiuliano)
    {
        Julian_Day_ g;
        g.GiornoGiuliano = giornoGiuliano;
        g.Calcola_Data();
        return Leggi(g);
    }
};

namespace {

// Centuries at Julian day 0. They count from the midnight of the date, which is -0.5, and from
// 2415020.0 as zero: -2415020.5 / 36525, about -66.12.
constexpr double kSecoliJd0 = (-0.5 - 2415020.0) / 36525.0;

struct CasoData
{
    int16_t anno;
    uint16_t mese, giorno, ora, minuto;
    double giornoGiuliano;
    double secoli; // NaN where the reference gives none
};

// Marks a missing reference; it has to be tested with isnan, since NaN compares unequal even to
// itself.
const double kNessuno = std::numeric_limits<double>::quiet_NaN();

// Neighbouring rows pin the calendar: 28 February and 1 March 1900 are one day apart (no leap
// day), and so are 4 and 15 October 1582 (the dates between do not exist). One minute past
// midnight adds 1/1440, about 0.000694.
const CasoData kCasi[] = {
    {2000, 1, 1, 0, 0, 2451544.5, 0.9999863107460644},
    {2000, 1, 1, 12, 0, 2451545.0, 0.9999863107460644},
    {1900, 1, 1, 0, 0, 2415020.5, 0.000013689253935660506},
    {1900, 2, 28, 0, 0, 2415078.5, kNessuno},
    {1900, 3, 1, 0, 0, 2415079.5, kNessuno},
    {1582, 10, 4, 0, 0, 2299159.5, kNessuno},
    {1582, 10, 15, 0, 0, 2299160.5, kNessuno},
    {333, 1, 27, 12, 0, 1842713.0, kNessuno},
    {-4712, 1, 1, 12, 0, 0.0, kSecoliJd0},
    {2003, 2, 1, 0, 1, 2452671.5006944444, kNessuno},
};

// The doubles are compared exactly, so even a reordering of the class's arithmetic that moves the
// last bit shows here.
TEST(JulianDay, ImpostaDataGivesTheReferenceJulianDayAndCenturies)
{
    for (const CasoData& c : kCasi) {
        SCOPED_TRACE(testing::Message() << c.anno << "-" << c.mese << "-" << c.giorno << " " << c.ora << ":"
                                        << c.minuto);
        Julian_Day_ g;
        g.Imposta_Data(c.anno, c.mese, c.giorno, c.ora, c.minuto);
        const auto s = Julian_Day_Ispettore::Leggi(g);
        EXPECT_EQ(s.giornoGiuliano, c.giornoGiuliano);
        EXPECT_EQ(s.anno, c.anno);
        EXPECT_EQ(s.mese, c.mese);
        EXPECT_EQ(s.giorno, c.giorno);
        EXPECT_EQ(s.ora, c.ora);
        EXPECT_EQ(s.minuto, c.minuto);
        if (!std::isnan(c.secoli)) {
            EXPECT_EQ(g.Secoli_Giuliani(), c.secoli);
        }
    }
}

// At 0h of 2000-01-01 the day count is 2451544.5 - 2415020 = 36524.5; 23:59 must give the same
// quotient, the hour left out.
TEST(JulianDay, CenturiesReferToMidnightOfTheDate)
{
    Julian_Day_ g;
    g.Imposta_Data(2000, 1, 1, 0, 0);
    EXPECT_EQ(g.Secoli_Giuliani(), 36524.5 / 36525.0);
    g.Imposta_Data(2000, 1, 1, 23, 59);
    EXPECT_EQ(g.Secoli_Giuliani(), 36524.5 / 36525.0);
    g.Imposta_Data(1900, 1, 1, 0, 0);
    EXPECT_EQ(g.Secoli_Giuliani(), 0.5 / 36525.0);
}

TEST(JulianDay, DefaultConstructorHoldsJulianDayZero)
{
    const Julian_Day_ g;
    const auto s = Julian_Day_Ispettore::Leggi(g);
    EXPECT_EQ(s.anno, -4712);
    EXPECT_EQ(s.mese, 1);
    EXPECT_EQ(s.giorno, 1);
    EXPECT_EQ(s.ora, 12);
    EXPECT_EQ(s.minuto, 0);
    EXPECT_EQ(s.giornoGiuliano, 0.0);
    EXPECT_EQ(g.Secoli_Giuliani(), kSecoliJd0);
    // A decimal check beside the exact one, independent of the constant's formula; 5e-14 is half a
    // unit of the literal's last digit.
    EXPECT_NEAR(g.Secoli_Giuliani(), -66.1196577686516, 5e-14);
}

TEST(JulianDay, CalcolaDataTurnsJulianDaysIntoCalendarInstants)
{
    struct Caso
    {
        double giornoGiuliano;
        int anno, mese, giorno, ora, minuto;
        // The Julian day left in the object: the one given when a date comes out, 0.0 when the
        // input is refused.
        double giornoGiulianoDopo;
    };
    // Julian days begin at noon, so 0.25 is 18:00 of the first day. Day 0.0 is still a date, while
    // -0.5, -1e9 and NaN clear all the members.
    const Caso casi[] = {
        {2415020.0, 1899, 12, 31, 12, 0, 2415020.0},
        {2299160.5, 1582, 10, 15, 0, 0, 2299160.5},
        {2299159.5, 1582, 10, 4, 0, 0, 2299159.5},
        {0.25, -4712, 1, 1, 18, 0, 0.25},
        {0.0, -4712, 1, 1, 12, 0, 0.0},
        // Truncation, not rounding: 2003-02-01 0:01 comes back as 0:00.
        {2452671.5006944444, 2003, 2, 1, 0, 0, 2452671.5006944444},
        {-0.5, 0, 0, 0, 0, 0, 0.0},
        {-1e9, 0, 0, 0, 0, 0, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0, 0, 0.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "JD " << c.giornoGiuliano);
        const auto s = Julian_Day_Ispettore::DaGiornoGiuliano(c.giornoGiuliano);
        EXPECT_EQ(s.anno, c.anno);
        EXPECT_EQ(s.mese, c.mese);
        EXPECT_EQ(s.giorno, c.giorno);
        EXPECT_EQ(s.ora, c.ora);
        EXPECT_EQ(s.minuto, c.minuto);
        EXPECT_EQ(s.giornoGiuliano, c.giornoGiulianoDopo);
    }
}

// Nothing is clamped or refused: 32 January counts as 1 February and month 13 of 2002 as January
// 2003. Only the Julian day carries over; the stored day stays 32.
TEST(JulianDay, OutOfRangeMembersRunThroughTheFormulas)
{
    Julian_Day_ primoFebbraio;
    primoFebbraio.Imposta_Data(2003, 2, 1, 0, 0);
    Julian_Day_ trentaduesimoGennaio;
    trentaduesimoGennaio.Imposta_Data(2003, 1, 32, 0, 0);
    EXPECT_EQ(Julian_Day_Ispettore::Leggi(trentaduesimoGennaio).giornoGiuliano,
              Julian_Day_Ispettore::Leggi(primoFebbraio).giornoGiuliano);
    EXPECT_EQ(Julian_Day_Ispettore::Leggi(trentaduesimoGennaio).giorno, 32);

    Julian_Day_ gennaio;
    gennaio.Imposta_Data(2003, 1, 10, 0, 0);
    Julian_Day_ tredicesimoMese;
    tredicesimoMese.Imposta_Data(2002, 13, 10, 0, 0);
    EXPECT_EQ(Julian_Day_Ispettore::Leggi(tredicesimoMese).giornoGiuliano,
              Julian_Day_Ispettore::Leggi(gennaio).giornoGiuliano);
}

// An hour left over from the first call would show: 12 instead of 0 makes the Julian day
// 2451545.0, not 2451544.5.
TEST(JulianDay, EveryCallReplacesTheWholeState)
{
    Julian_Day_ g;
    g.Imposta_Data(333, 1, 27, 12, 0);
    g.Imposta_Data(2000, 1, 1, 0, 0);
    const auto s = Julian_Day_Ispettore::Leggi(g);
    EXPECT_EQ(s.giornoGiuliano, 2451544.5);
    EXPECT_EQ(s.ora, 0);
    EXPECT_EQ(g.Secoli_Giuliani(), 36524.5 / 36525.0);
}

// Starts on the first Gregorian day, past the gap of 1582, and crosses both kinds of century year:
// 1600 and 2000 with a leap day, 1700, 1800, 1900 and 2100 without.
TEST(JulianDay, ConsecutiveGregorianDaysAreOneJulianDayApart)
{
    // Month lengths of the Gregorian rule, 1582-10-15 to 2100-03-01.
    Julian_Day_ g;
    g.Imposta_Data(1582, 10, 15, 0, 0);
    double precedente = Julian_Day_Ispettore::Leggi(g).giornoGiuliano;
    const int lunghezze[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int anno = 1582, mese = 10, giorno = 15;
    // Tested before the date advances, so 2100-03-01 is the last day checked, and with it the step
    // from 28 February 2100.
    while (anno < 2100 || mese < 3) {
        const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
        const int lunghezza = mese == 2 && bisestile ? 29 : lunghezze[mese - 1];
        if (++giorno > lunghezza) {
            giorno = 1;
            if (++mese > 12) {
                mese = 1;
                ++anno;
            }
        }
        g.Imposta_Data(static_cast<int16_t>(anno), static_cast<uint16_t>(mese), static_cast<uint16_t>(giorno), 0, 0);
        const double attuale = Julian_Day_Ispettore::Leggi(g).giornoGiuliano;
        // Midnights end in .5, which a double holds exactly, so the difference needs no tolerance.
        // ASSERT ends the walk at the first bad date instead of failing on the thousands that may
        // follow.
        ASSERT_EQ(attuale - precedente, 1.0) << anno << "-" << mese << "-" << giorno;
        precedente = attuale;
    }
}

} // namespace
