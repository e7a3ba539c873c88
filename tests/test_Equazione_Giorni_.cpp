// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Coordinate_Solari_.h"
#include "astro/Equazione_Giorni_.h"
#include "astro/Julian_Day_.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The calendar's first and last days at 0h: 0001-01-01 of the proleptic
// Gregorian calendar (0001-01-03 of the Julian one) and 9999-12-31.
constexpr double kPrimoGiorno = 1721425.5;
constexpr double kUltimoGiorno = 5373483.5;

struct Confronto
{
    double scartoMassimo = 0.0; // largest |batch - reference|, minutes
    long identici = 0;          // days equal to the bit
    long giorni = 0;
};

// The batch against Coordinate_Solari_ day by day, for the red curve or, with
// an obliquity, the blue one.
Confronto Confronta(double primo, std::size_t quanti, std::optional<double> obliquita,
                    Equazione_Giorni_::Istruzioni istruzioni = Equazione_Giorni_::Istruzioni::Migliori)
{
    std::vector<double> rossi(quanti), blu(quanti);
    Equazione_Giorni_::Calcola(primo, quanti, rossi.data(), obliquita ? blu.data() : nullptr, obliquita.value_or(0.0),
                               istruzioni);
    Confronto c;
    Coordinate_Solari_ sole(0.0);
    for (std::size_t i = 0; i < quanti; ++i) {
        sole.Calcola(Julian_Day_::Secoli_Da(primo + static_cast<double>(i)));
        if (obliquita)
            sole.Equazione_Con_Obliquita(*obliquita);
        const double valore = obliquita ? blu[i] : rossi[i];
        c.scartoMassimo = std::max(c.scartoMassimo, std::fabs(valore - sole.Equazione_Minuti()));
        c.identici += valore == sole.Equazione_Minuti();
        ++c.giorni;
    }
    return c;
}

const std::size_t kCalendario = static_cast<std::size_t>(kUltimoGiorno - kPrimoGiorno) + 1;

// Every day of the calendar, both curves: the vectorised sines move no value by
// more than 1e-12 minutes. Typed obliquities beyond 90 degrees (tan^2 above 1)
// go day by day through Coordinate_Solari_ itself, so they agree to the bit.
TEST(EquazioneGiorni, EveryDayOfTheCalendarAgreesWithCoordinateSolari)
{
    const struct
    {
        const char* nome;
        std::optional<double> obliquita;
        bool alBit;
    } casi[] = {
        {"obliquity of date", std::nullopt, false},
        {"23.44", 23.44, false},
        {"0", 0.0, false},
        {"54, wraps past an hour", 54.0, false},
        {"-89.99, y just under 1", -89.99, false},
        {"90, y just over 1 with the program's pi", 90.0, true},
        {"120, badly conditioned", 120.0, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const Confronto r = Confronta(kPrimoGiorno, kCalendario, c.obliquita);
        EXPECT_EQ(r.giorni, 3652059);
        EXPECT_LE(r.scartoMassimo, 1e-12);
        if (c.alBit) {
            EXPECT_EQ(r.identici, r.giorni);
        }
    }
}

// The build that runs on processors without AVX2 gives the same agreement.
TEST(EquazioneGiorni, TheCommonInstructionsAgreeAsWell)
{
    for (const std::optional<double> obliquita : {std::optional<double>(), std::optional<double>(54.0)}) {
        SCOPED_TRACE(obliquita.value_or(-1.0));
        const Confronto r = Confronta(kPrimoGiorno, kCalendario, obliquita, Equazione_Giorni_::Istruzioni::Comuni);
        EXPECT_EQ(r.giorni, 3652059);
        EXPECT_LE(r.scartoMassimo, 1e-12);
    }
}

// Stretches of every length around a pass and its odd last day, and none.
TEST(EquazioneGiorni, AnyNumberOfDaysFillsExactlyThoseDays)
{
    for (std::size_t quanti : {0u, 1u, 2u, 3u, 255u, 256u, 257u, 511u, 1000u}) {
        SCOPED_TRACE(quanti);
        std::vector<double> rossi(quanti + 1, -99.0), blu(quanti + 1, -99.0);
        Equazione_Giorni_::Calcola(2452640.5, quanti, rossi.data(), blu.data(), 23.44);
        EXPECT_EQ(rossi[quanti], -99.0);
        EXPECT_EQ(blu[quanti], -99.0);
        EXPECT_LE(Confronta(2452640.5, quanti, std::nullopt).scartoMassimo, 1e-12);
        EXPECT_LE(Confronta(2452640.5, quanti, 23.44).scartoMassimo, 1e-12);
    }
}

// Far outside the calendar the obliquity of date leaves the range where the
// series is well conditioned: those passes are computed day by day.
TEST(EquazioneGiorni, DaysFarOutsideTheCalendarAreComputedDayByDay)
{
    const double lontani[] = {2415020.5 + 36525.0 * 2000, 2415020.5 - 36525.0 * 3000};
    for (double primo : lontani) {
        SCOPED_TRACE(primo);
        const Confronto r = Confronta(primo, 600, std::nullopt);
        EXPECT_EQ(r.identici, r.giorni);
    }
}

} // namespace
