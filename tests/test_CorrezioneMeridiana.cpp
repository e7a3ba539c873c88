// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/CorrezioneMeridiana.h"

#include "base/Calendario.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Luogo = CorrezioneMeridiana::Luogo;

// Worked apart from the program, in 30-digit arithmetic (mpmath), from the
// formulas written out anew: the Julian day at 0h of the Gregorian date plus
// local mean noon (12h - longitude/15 of Greenwich time), Newcomb's elements,
// the five-term series, then 4 minutes a degree from the zone's meridian and
// the hour of summer time.
TEST(CorrezioneMeridiana, CasesWorkedOutFromTheSeriesAtLocalNoon)
{
    const double roma = 12.4964;
    const struct
    {
        const char* nome;
        QDate data;
        Luogo luogo;
        double correzione;
    } casi[] = {
        {"Rome, 11 February", {2003, 2, 11}, {roma, 15.0, false}, 24.2842583738591},
        {"Rome, 11 February, summer time asked", {2003, 2, 11}, {roma, 15.0, true}, 24.2842583738591},
        {"Rome, 3 November", {2003, 11, 3}, {roma, 15.0, false}, -6.45746367365983},
        {"Rome, 15 July, summer time", {2003, 7, 15}, {roma, 15.0, true}, 75.9288107785606},
        {"on its meridian", {2003, 2, 11}, {15.0, 15.0, false}, 14.2698331685589},
        {"west of Greenwich", {2003, 11, 3}, {-3.7038, 0.0, false}, -1.65679976781079},
        {"2003: summer time begins, 30 March", {2003, 3, 30}, {roma, 15.0, true}, 74.5913530242769},
        {"2003: the day before", {2003, 3, 29}, {roma, 15.0, true}, 14.8923699184882},
        {"2003: summer time ends, 26 October", {2003, 10, 26}, {roma, 15.0, true}, -6.00293482205408},
        {"2003: its last day, 25 October", {2003, 10, 25}, {roma, 15.0, true}, 54.1115212225949},
        {"2024: last Sunday of March is the 31st", {2024, 3, 31}, {roma, 15.0, true}, 74.0139230446347},
        {"2024: 30 March", {2024, 3, 30}, {roma, 15.0, true}, 14.3115720162393},
        {"2024: summer time ends, 27 October", {2024, 10, 27}, {roma, 15.0, true}, -6.19937038708456},
        {"2024: 26 October", {2024, 10, 26}, {roma, 15.0, true}, 53.8921021648033},
        {"Rome in 1600", {1600, 5, 1}, {roma, 15.0, false}, 6.63228770406876},
        {"9999, near the date line", {9999, 12, 31}, {179.5, 180.0, false}, 2.51821739384748},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(CorrezioneMeridiana::Correzione(Calendario::DaQDate(c.data), c.luogo), c.correzione, 1e-9);
    }
}

TEST(CorrezioneMeridiana, CellsRoundHalfAMinuteAwayFromZero)
{
    const struct
    {
        double minuti;
        const char16_t* cella;
    } casi[] = {
        {12.5, u"+13"}, {-12.5, u"\u221213"}, {12.49, u"+12"},    {-6.2, u"\u22126"},
        {0.4, u"0"},    {-0.4, u"0"},         {-0.5, u"\u22121"}, {0.0, u"0"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.minuti);
        EXPECT_EQ(CorrezioneMeridiana::Cella(CorrezioneMeridiana::Arrotonda(c.minuti)), QString::fromUtf16(c.cella));
    }
}

// Twelve months of six days; each cell the day's correction rounded.
TEST(CorrezioneMeridiana, ThePlaqueOfAYearIsEachDaysCorrectionRounded)
{
    static_assert(std::tuple_size_v<CorrezioneMeridiana::Targa> == 12);
    static_assert(std::tuple_size_v<CorrezioneMeridiana::Targa::value_type> == 6);
    const Luogo roma{12.4964, 15.0, true};
    const auto targa = CorrezioneMeridiana::TargaAnno(2003, roma);
    for (int mese = 0; mese < 12; ++mese)
        for (int colonna = 0; colonna < 6; ++colonna) {
            const QDate data(2003, mese + 1, CorrezioneMeridiana::kGiorniTarga[colonna]);
            EXPECT_EQ(targa[mese][colonna],
                      std::lround(CorrezioneMeridiana::Correzione(Calendario::DaQDate(data), roma)));
        }
    EXPECT_EQ(targa[1][2], 24);  // 11 February
    EXPECT_EQ(targa[10][0], -6); // 1 November: -16.4 + 10.0
    EXPECT_EQ(targa[6][2], 75);  // 11 July: 5.4 + 10.0 + 60 of summer time
}

// One plaque for every year of a leap cycle: each cell the cycle's mean, so
// within a minute of each year's own plaque, and the same for all four years;
// summer time is added by the rule of the year asked for.
TEST(CorrezioneMeridiana, TheMeanPlaqueServesEveryYearOfTheCycle)
{
    const Luogo firenze{11.2558, 15.0, false};
    const auto media = CorrezioneMeridiana::TargaMedia(2025, firenze);
    for (int anno : {2024, 2026, 2027})
        EXPECT_EQ(CorrezioneMeridiana::TargaMedia(anno, firenze), media) << anno;
    for (int anno = 2024; anno <= 2027; ++anno) {
        const auto propria = CorrezioneMeridiana::TargaAnno(anno, firenze);
        for (int mese = 0; mese < 12; ++mese)
            for (int colonna = 0; colonna < 6; ++colonna)
                EXPECT_LE(std::abs(propria[mese][colonna] - media[mese][colonna]), 1) << anno << " " << mese;
    }
    // The cell is the rounded mean of the four unrounded corrections.
    double somma = 0.0;
    for (int anno = 2024; anno <= 2027; ++anno)
        somma += CorrezioneMeridiana::Correzione(Calendario::DaQDate(QDate(anno, 2, 11)), firenze);
    EXPECT_EQ(media[1][2], std::lround(somma / 4.0));
    // Summer time by 2026's rule: in force from 29 March to 24 October 2026.
    const Luogo conOraLegale{11.2558, 15.0, true};
    const auto estiva = CorrezioneMeridiana::TargaMedia(2026, conOraLegale);
    for (int mese = 0; mese < 12; ++mese)
        for (int colonna = 0; colonna < 6; ++colonna) {
            const QDate data(2026, mese + 1, CorrezioneMeridiana::kGiorniTarga[colonna]);
            const bool legale = data >= QDate(2026, 3, 29) && data <= QDate(2026, 10, 24);
            EXPECT_EQ(estiva[mese][colonna], media[mese][colonna] + (legale ? 60 : 0)) << mese << " " << colonna;
        }
    // The first years of the calendar take the first whole cycle, 4 to 7.
    EXPECT_EQ(CorrezioneMeridiana::TargaMedia(1, firenze), CorrezioneMeridiana::TargaMedia(7, firenze));
}

} // namespace
