// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/CorrezioneMeridiana.h"

#include "base/Calendario.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using Luogo = CorrezioneMeridiana::Luogo;

// A place whose clocks keep a meridian's time, with or without the European rule.
Luogo L(double longitudine, double meridiano, bool oraLegale)
{
    return {longitudine, OraCivile(meridiano, oraLegale)};
}

CorrezioneMeridiana::Cella C(int minuti)
{
    return {minuti, std::nullopt};
}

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
        {"Rome, 11 February", {2003, 2, 11}, L(roma, 15.0, false), 24.2842583738591},
        {"Rome, 11 February, summer time asked", {2003, 2, 11}, L(roma, 15.0, true), 24.2842583738591},
        {"Rome, 3 November", {2003, 11, 3}, L(roma, 15.0, false), -6.45746367365983},
        {"Rome, 15 July, summer time", {2003, 7, 15}, L(roma, 15.0, true), 75.9288107785606},
        {"on its meridian", {2003, 2, 11}, L(15.0, 15.0, false), 14.2698331685589},
        {"west of Greenwich", {2003, 11, 3}, L(-3.7038, 0.0, false), -1.65679976781079},
        {"2003: summer time begins, 30 March", {2003, 3, 30}, L(roma, 15.0, true), 74.5913530242769},
        {"2003: the day before", {2003, 3, 29}, L(roma, 15.0, true), 14.8923699184882},
        {"2003: summer time ends, 26 October", {2003, 10, 26}, L(roma, 15.0, true), -6.00293482205408},
        {"2003: its last day, 25 October", {2003, 10, 25}, L(roma, 15.0, true), 54.1115212225949},
        {"2024: last Sunday of March is the 31st", {2024, 3, 31}, L(roma, 15.0, true), 74.0139230446347},
        {"2024: 30 March", {2024, 3, 30}, L(roma, 15.0, true), 14.3115720162393},
        {"2024: summer time ends, 27 October", {2024, 10, 27}, L(roma, 15.0, true), -6.19937038708456},
        {"2024: 26 October", {2024, 10, 26}, L(roma, 15.0, true), 53.8921021648033},
        {"Rome in 1600", {1600, 5, 1}, L(roma, 15.0, false), 6.63228770406876},
        {"9999, near the date line", {9999, 12, 31}, L(179.5, 180.0, false), 2.51821739384748},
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
        EXPECT_EQ(CorrezioneMeridiana::Testo(C(CorrezioneMeridiana::Arrotonda(c.minuti))), QString::fromUtf16(c.cella));
    }
    // A cell with a value in standard time and one in summer time.
    EXPECT_EQ(CorrezioneMeridiana::Testo({20, 80}), QStringLiteral("+20/+80"));
    EXPECT_EQ(CorrezioneMeridiana::Testo({-1, 59}), QString::fromUtf16(u"\u22121/+59"));
    EXPECT_EQ(CorrezioneMeridiana::Testo({0, 60}), QStringLiteral("0/+60"));
}

// Twelve months of six days; each cell the day's correction rounded.
TEST(CorrezioneMeridiana, ThePlaqueOfAYearIsEachDaysCorrectionRounded)
{
    static_assert(std::tuple_size_v<CorrezioneMeridiana::Targa> == 12);
    static_assert(std::tuple_size_v<CorrezioneMeridiana::Targa::value_type> == 6);
    const Luogo roma = L(12.4964, 15.0, true);
    const auto targa = CorrezioneMeridiana::TargaAnno(2003, roma);
    for (int mese = 0; mese < 12; ++mese)
        for (int colonna = 0; colonna < 6; ++colonna) {
            const QDate data(2003, mese + 1, CorrezioneMeridiana::kGiorniTarga[colonna]);
            EXPECT_EQ(targa[mese][colonna],
                      C(std::lround(CorrezioneMeridiana::Correzione(Calendario::DaQDate(data), roma))));
        }
    EXPECT_EQ(targa[1][2], C(24));  // 11 February
    EXPECT_EQ(targa[10][0], C(-6)); // 1 November: -16.4 + 10.0
    EXPECT_EQ(targa[6][2], C(75));  // 11 July: 5.4 + 10.0 + 60 of summer time
}

// One plaque for every year of a leap cycle: each cell the cycle's mean, so
// within a minute of each year's own plaque, and the same for all four years;
// with summer time, a day that changes time within the cycle has both values.
TEST(CorrezioneMeridiana, TheMeanPlaqueServesEveryYearOfTheCycle)
{
    const Luogo firenze = L(11.2558, 15.0, false);
    const auto media = CorrezioneMeridiana::TargaMedia(2025, firenze);
    for (int anno : {2024, 2026, 2027})
        EXPECT_EQ(CorrezioneMeridiana::TargaMedia(anno, firenze), media) << anno;
    for (int anno = 2024; anno <= 2027; ++anno) {
        const auto propria = CorrezioneMeridiana::TargaAnno(anno, firenze);
        for (int mese = 0; mese < 12; ++mese)
            for (int colonna = 0; colonna < 6; ++colonna)
                EXPECT_LE(std::abs(propria[mese][colonna].minuti - media[mese][colonna].minuti), 1)
                    << anno << " " << mese;
    }
    // The cell is the rounded mean of the four unrounded corrections.
    double somma = 0.0;
    for (int anno = 2024; anno <= 2027; ++anno)
        somma += CorrezioneMeridiana::Correzione(Calendario::DaQDate(QDate(anno, 2, 11)), firenze);
    EXPECT_EQ(media[1][2].minuti, std::lround(somma / 4.0));
    EXPECT_FALSE(CorrezioneMeridiana::ConDoppie(media));
    // Summer time in 2024-2027 starts on 31, 30, 29 and 28 March and ends on
    // 27, 26, 25 and 31 October: of the plaque's days only 26 October is in
    // summer time in some years (2026, 2027) and not in others; the cell is
    // the same whichever year of the cycle is asked for.
    const Luogo conOraLegale = L(11.2558, 15.0, true);
    const auto estiva = CorrezioneMeridiana::TargaMedia(2026, conOraLegale);
    EXPECT_EQ(CorrezioneMeridiana::TargaMedia(2024, conOraLegale), estiva);
    for (int mese = 0; mese < 12; ++mese)
        for (int colonna = 0; colonna < 6; ++colonna) {
            const QDate data(2026, mese + 1, CorrezioneMeridiana::kGiorniTarga[colonna]);
            const bool legale = data >= QDate(2026, 4, 1) && data <= QDate(2026, 10, 24);
            SCOPED_TRACE(data.toString(Qt::ISODate).toStdString());
            if (data == QDate(2026, 10, 26))
                EXPECT_EQ(estiva[mese][colonna],
                          (CorrezioneMeridiana::Cella{media[mese][colonna].minuti, media[mese][colonna].minuti + 60}));
            else
                EXPECT_EQ(estiva[mese][colonna], C(media[mese][colonna].minuti + (legale ? 60 : 0)));
        }
    EXPECT_TRUE(CorrezioneMeridiana::ConDoppie(estiva));
    EXPECT_EQ(CorrezioneMeridiana::Testo(estiva[9][5]), CorrezioneMeridiana::Testo(C(media[9][5].minuti)) + "/" +
                                                            CorrezioneMeridiana::Testo(C(media[9][5].minuti + 60)));
    // The first years of the calendar take the cycle 1 to 4.
    EXPECT_EQ(CorrezioneMeridiana::TargaMedia(1, firenze), CorrezioneMeridiana::TargaMedia(4, firenze));
}

// A zone of the system's database: the correction is that of its standard
// meridian plus the summer time the zone keeps at noon of the day. The
// changeover days are those the database gives (zdump): New York (US rules,
// 1975's energy-crisis start on 23 February), Sydney (southern summer),
// Rome in 1975 (1 June to 27 September) and before 1893 (Rome's mean time,
// +0:49:56, the meridian 12.4833...). Windows' zone data keeps each zone's
// rules of recent years only: there the past ("passato") is left out.
TEST(CorrezioneMeridiana, ZonesGiveTheirMeridianAndSummerTimeOfEachDate)
{
    const struct
    {
        const char* fuso;
        QDate data;
        double meridiano, estate;
        bool passato;
    } casi[] = {
        {"America/New_York", {2026, 3, 7}, -75.0, 0.0, false},
        {"America/New_York", {2026, 3, 8}, -75.0, 60.0, false},
        {"America/New_York", {2026, 10, 31}, -75.0, 60.0, false},
        {"America/New_York", {2026, 11, 1}, -75.0, 0.0, false},
        {"America/New_York", {1975, 2, 22}, -75.0, 0.0, true},
        {"America/New_York", {1975, 2, 23}, -75.0, 60.0, true},
        {"America/New_York", {1975, 10, 25}, -75.0, 60.0, true},
        {"America/New_York", {1975, 10, 26}, -75.0, 0.0, true},
        {"Australia/Sydney", {2026, 4, 4}, 150.0, 60.0, false},
        {"Australia/Sydney", {2026, 4, 5}, 150.0, 0.0, false},
        {"Australia/Sydney", {2026, 10, 3}, 150.0, 0.0, false},
        {"Australia/Sydney", {2026, 10, 4}, 150.0, 60.0, false},
        {"Australia/Sydney", {1975, 7, 1}, 150.0, 0.0, true},
        {"Australia/Sydney", {1975, 10, 26}, 150.0, 60.0, true},
        {"Europe/Rome", {1975, 5, 31}, 15.0, 0.0, true},
        {"Europe/Rome", {1975, 6, 1}, 15.0, 60.0, true},
        {"Europe/Rome", {1975, 9, 27}, 15.0, 60.0, true},
        {"Europe/Rome", {1975, 9, 28}, 15.0, 0.0, true},
        {"Europe/Rome", {1975, 3, 30}, 15.0, 0.0, true},
        {"Europe/Rome", {1880, 7, 1}, 2996.0 / 240.0, 0.0, true},
    };
#ifdef _WIN32
    constexpr bool kConPassato = false;
#else
    constexpr bool kConPassato = true;
#endif
    for (const auto& c : casi) {
        if (c.passato && !kConPassato)
            continue;
        SCOPED_TRACE(std::string(c.fuso) + " " + c.data.toString(Qt::ISODate).toStdString());
        const auto fuso = OraCivile::Fuso(QString::fromLatin1(c.fuso));
        ASSERT_TRUE(fuso.has_value());
        const auto scarto = fuso->AllOrologio(c.data, 12 * 60);
        EXPECT_DOUBLE_EQ(scarto.meridiano, c.meridiano);
        EXPECT_EQ(scarto.minutiEstivi, c.estate);
        const double longitudine = c.meridiano + 1.25;
        const TDateTime giorno = Calendario::DaQDate(c.data);
        EXPECT_NEAR(CorrezioneMeridiana::Correzione(giorno, {longitudine, *fuso}),
                    CorrezioneMeridiana::Correzione(giorno, L(longitudine, c.meridiano, false)) + c.estate, 1e-12);
    }
}

} // namespace
