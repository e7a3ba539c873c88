// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/CorrezioneMeridiana.h"

#include "base/Numeri.h"

#include "astro/Coordinate_Solari_.h"
#include "base/Calendario.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Luogo = CorrezioneMeridiana::Luogo;

// The equation of time at hh:mm Greenwich of a day, worked out here from the
// day's Julian day.
double EquazioneAlle(QDate data, double oreGreenwich)
{
    const double giornoGiulianoZero = static_cast<double>(data.toJulianDay()) - 0.5;
    Coordinate_Solari_ sole((giornoGiulianoZero - 2415020.0) / 36525.0 + oreGreenwich / 24.0 / 36525.0);
    return sole.Equazione_Minuti();
}

TEST(CorrezioneMeridiana, CasesWorkedOutFromTheSeriesAtLocalNoon)
{
    const double roma = 12.4964;
    const struct
    {
        const char* nome;
        QDate data;
        Luogo luogo;
        double estate; // minutes of summer time expected
    } casi[] = {
        {"Rome, 11 February", {2003, 2, 11}, {roma, 15.0, false}, 0.0},
        {"Rome, 11 February, summer time asked", {2003, 2, 11}, {roma, 15.0, true}, 0.0},
        {"Rome, 3 November", {2003, 11, 3}, {roma, 15.0, false}, 0.0},
        {"Rome, 3 November, summer time asked", {2003, 11, 3}, {roma, 15.0, true}, 0.0},
        {"Rome, 15 July, summer time", {2003, 7, 15}, {roma, 15.0, true}, 60.0},
        {"on its meridian", {2003, 2, 11}, {15.0, 15.0, false}, 0.0},
        {"west of Greenwich", {2003, 11, 3}, {-3.7038, 0.0, false}, 0.0},
        {"2003: summer time begins, 30 March", {2003, 3, 30}, {roma, 15.0, true}, 60.0},
        {"2003: the day before", {2003, 3, 29}, {roma, 15.0, true}, 0.0},
        {"2003: summer time ends, 26 October", {2003, 10, 26}, {roma, 15.0, true}, 0.0},
        {"2003: its last day, 25 October", {2003, 10, 25}, {roma, 15.0, true}, 60.0},
        {"2024: last Sunday of March is the 31st", {2024, 3, 31}, {roma, 15.0, true}, 60.0},
        {"2024: 30 March", {2024, 3, 30}, {roma, 15.0, true}, 0.0},
        {"2024: summer time ends, 27 October", {2024, 10, 27}, {roma, 15.0, true}, 0.0},
        {"2024: 26 October", {2024, 10, 26}, {roma, 15.0, true}, 60.0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const double mezzogiorno = 12.0 - c.luogo.longitudine / 15.0;
        const double attesa =
            EquazioneAlle(c.data, mezzogiorno) + 4.0 * (c.luogo.meridiano - c.luogo.longitudine) + c.estate;
        EXPECT_NEAR(CorrezioneMeridiana::Correzione(Calendario::DaQDate(c.data), c.luogo), attesa, 1e-9);
    }
    // Rome on 11 February: the equation of time and ten minutes of longitude.
    EXPECT_NEAR(CorrezioneMeridiana::Correzione(Calendario::DaQDate(QDate(2003, 2, 11)), {roma, 15.0, false}), 24.28,
                0.01);
    // A dial on its meridian reads the equation of time alone.
    EXPECT_NEAR(CorrezioneMeridiana::Correzione(Calendario::DaQDate(QDate(2003, 2, 11)), {15.0, 15.0, false}),
                EquazioneAlle(QDate(2003, 2, 11), 11.0), 1e-12);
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

TEST(CorrezioneMeridiana, LongitudesAndMeridiansFromMinus180To180)
{
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const struct
    {
        const char* testo;
        std::optional<double> gradi;
    } casi[] = {
        {"12,4964", 12.4964},   {"-180", -180.0},       {"180", 180.0},     {"180,0001", std::nullopt},
        {"-181", std::nullopt}, {"12.5", std::nullopt}, {"", std::nullopt}, {"est", std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(Numeri::DecimaleEntro(QString::fromUtf8(c.testo), -CorrezioneMeridiana::kLimiteGradi,
                                        CorrezioneMeridiana::kLimiteGradi, italiano),
                  c.gradi);
    }
}

} // namespace
