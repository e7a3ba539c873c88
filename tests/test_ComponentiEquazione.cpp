// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/ComponentiEquazione.h"

#include "astro/Coordinate_Solari_.h"
#include "base/Calendario.h"
#include "equazione/ConfrontoAnni.h"
#include "equazione/CorsaGrafico.h"
#include "equazione/Istante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Minutes of time in a radian.
constexpr double kMinutiRadiante = 720.0 / kPi;

// For dates known to be valid. The check is an EXPECT because ASSERT cannot be used in a function
// that returns a value: a bad date marks the test failed, and the run goes on with day 0.
TDateTime Giorno(int anno, int mese, int giorno)
{
    TDateTime data = 0.0;
    EXPECT_TRUE(Calendario::Codifica(anno, mese, giorno, data));
    return data;
}

// Worked out apart from the program (double precision, exact pi, Newcomb's
// elements at 0h of the Julian day of the Gregorian date): the series with
// y = 0 and with e = 0, and the cross term -4ey sin M cos 2L, in minutes.
// 1582-10-14 is the Julian 1582-10-04, the day before the reform's first day.
struct Caso
{
    // The cross term carries both e and y, so it vanishes from the series with y = 0 and from the
    // one with e = 0. It belongs to neither part and has to be added to get the whole equation.
    int anno, mese, giorno;
    double eccentricita, obliquita, misto;
};
// First row: 4.756549495 + 9.551478501 - 0.084774833 = 14.223253163 minutes. The two rows at the
// reform are consecutive days, so their values differ by one day's motion, with no ten-day jump.
const Caso kCasi[] = {
    {2026, 2, 11, 4.756549495, 9.551478501, -0.084774833},   {2026, 11, 3, -6.769915595, -9.775036003, 0.054790469},
    {2026, 7, 26, -2.604852495, 9.254288362, -0.087782444},  {1900, 1, 1, -0.141098045, 3.577292725, -0.011163352},
    {1000, 3, 1, 7.533203311, 6.625431975, -0.474156615},    {1582, 10, 14, -7.470024913, -6.696244683, 0.460289855},
    {1582, 10, 15, -7.433827676, -6.936586235, 0.442305747}, {1, 1, 1, 4.271603004, 3.672614409, 0.345776516},
    {9999, 12, 31, -3.506743822, 4.279242424, -0.254575252},
};

TEST(ComponentiEquazione, EachPartAgainstValuesWorkedOutApart)
{
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(testing::Message() << c.anno << '-' << c.mese << '-' << c.giorno);
        const TDateTime giorno = Giorno(c.anno, c.mese, c.giorno);
        const ComponentiEquazione::Parti parti = ComponentiEquazione::DelGiorno(giorno);
        // The reference digits stop at nine decimals, up to 5e-10 off each, and three of them are
        // summed below: 1e-8 leaves room for that and little else.
        EXPECT_NEAR(parti.eccentricita, c.eccentricita, 1e-8);
        EXPECT_NEAR(parti.obliquita, c.obliquita, 1e-8);
        // The parts and the cross term make up the red curve's value.
        const double rossa = Coordinate_Solari_(Istante::Secoli(giorno)).Equazione_Minuti();
        EXPECT_NEAR(parti.eccentricita + parti.obliquita + c.misto, rossa, 1e-8);
    }
}

// The eccentricity's part is the equation of the centre, v - M, as Kepler's
// equation gives it, but for the terms in e^3 the series leaves out.
TEST(ComponentiEquazione, TheEccentricitysPartIsTheEquationOfTheCentre)
{
    // 400 days cover more than one whole orbit, and the step of 9.7 days spreads 42 samples over
    // it, near perihelion and aphelion as well as between them.
    for (double giornoGiuliano = 2451545.0; giornoGiuliano < 2451545.0 + 400; giornoGiuliano += 9.7) {
        // Julian centuries of 36525 days from 2415020.0, the origin of Newcomb's elements. The
        // first sample, 2451545.0, gives exactly t = 1.
        const double t = (giornoGiuliano - 2415020.0) / 36525.0;
        const double m = (358.47583 + 35999.04975 * t - 0.00015 * t * t - 0.0000033 * t * t * t) * kPi / 180;
        const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t * t;
        // Newton's method on E - e sin E = M, started from E = M. With e near 0.0167 the divisor
        // stays above 0.98, so it cannot reach zero, and a few of the 20 rounds are enough.
        double anomaliaEccentrica = m;
        for (int i = 0; i < 20; ++i)
            anomaliaEccentrica -=
                (anomaliaEccentrica - e * std::sin(anomaliaEccentrica) - m) / (1 - e * std::cos(anomaliaEccentrica));
        const double vera = 2 * std::atan2(std::sqrt(1 + e) * std::sin(anomaliaEccentrica / 2),
                                           std::sqrt(1 - e) * std::cos(anomaliaEccentrica / 2));
        // m is not reduced to one turn (about 36357.5 degrees at t = 1), while atan2 gives an
        // angle within a turn or so. The remainder drops the whole turns and leaves the small
        // difference, at most about 0.034 radians.
        const double centro = std::remainder(vera - m, 2 * kPi);
        // The omitted terms reach about 4/3 e^3, some 6.2e-6 radians. At 229.18 minutes per radian
        // that is 0.0014 minutes, inside the 0.002 allowed.
        EXPECT_NEAR(ComponentiEquazione::AlSecolo(t).eccentricita, centro * kMinutiRadiante, 0.002)
            << "Julian day " << giornoGiuliano;
    }
}

// Consecutive days, across the 1582 seam and in two threads' halves: each
// day as if it were worked out alone.
TEST(ComponentiEquazione, ManyDaysAreEachDayAlone)
{
    const struct
    {
        TDateTime primo;
        std::size_t quanti;
    } tratti[] = {{Giorno(1582, 10, 1), 30}, {Giorno(2000, 1, 1), 10000}};
    for (const auto& tratto : tratti) {
        std::vector<double> eccentricita(tratto.quanti), obliquita(tratto.quanti), declinazione(tratto.quanti);
        ComponentiEquazione::Giorni(tratto.primo, tratto.quanti, eccentricita.data(), obliquita.data(),
                                    declinazione.data());
        // The first 50 days are checked one by one, then the stride grows by one every 50 or so: 2
        // from day 50, 3 from day 100. The long run is sampled to its end without working out
        // 10000 days again.
        for (std::size_t i = 0; i < tratto.quanti; i += 1 + i / 50) {
            const TDateTime giorno = tratto.primo + static_cast<double>(i);
            const auto parti = ComponentiEquazione::DelGiorno(giorno);
            // Exact equality, not a tolerance: a run must give the very same doubles as the
            // single-day call, whatever it shares between days.
            ASSERT_EQ(eccentricita[i], parti.eccentricita) << i;
            ASSERT_EQ(obliquita[i], parti.obliquita) << i;
            ASSERT_EQ(declinazione[i], ComponentiEquazione::DeclinazioneDelGiorno(giorno)) << i;
        }
    }
}

TEST(ComponentiEquazione, AYearOfPartsAndDeclination)
{
    std::vector<double> eccentricita(365), obliquita(365), declinazione(365);
    ComponentiEquazione::Giorni(Giorno(2026, 1, 1), 365, eccentricita.data(), obliquita.data(), declinazione.data());
    // Index 41 is 11 February, 41 days after 1 January: the first row of kCasi.
    EXPECT_NEAR(eccentricita[41], 4.756549495, 1e-8);
    // 21 June 2026 and 21 December 2026 at 0h: the solstices fall the same days.
    EXPECT_NEAR(declinazione[171], 23.43, 0.02);
    EXPECT_NEAR(declinazione[354], -23.43, 0.02);

    // The declination alone, the parts not asked for.
    std::vector<double> soloDeclinazione(10);
    ComponentiEquazione::Giorni(Giorno(2026, 1, 1), 10, nullptr, nullptr, soloDeclinazione.data());
    // The values must not depend on which other arrays were asked for, nor on the length of the
    // run.
    for (std::size_t i = 0; i < soloDeclinazione.size(); ++i)
        EXPECT_EQ(soloDeclinazione[i], declinazione[i]) << i;
}

TEST(ComponentiEquazione, FirstDaysOfTheMonths)
{
    using Primi = std::vector<std::pair<std::size_t, int>>;
    // The index counts from primo, starting at 0, and only days inside the run count. From 15
    // February 2024, a leap year, 1 March is at index 15. Thirty days from 2 January end on the
    // 31st and hold no first; seventeen from 15 December 9999 stop at the last day of the range.
    const struct
    {
        TDateTime primo;
        std::size_t quanti;
        Primi attesi;
    } casi[] = {
        {Giorno(2026, 1, 1),
         365,
         {{0, 1},
          {31, 2},
          {59, 3},
          {90, 4},
          {120, 5},
          {151, 6},
          {181, 7},
          {212, 8},
          {243, 9},
          {273, 10},
          {304, 11},
          {334, 12}}},
        {Giorno(2024, 2, 15), 30, {{15, 3}}},
        {Giorno(2024, 12, 31), 2, {{1, 1}}},
        {Giorno(2026, 1, 2), 30, {}},
        {Giorno(2026, 1, 1), 0, {}},
        {Giorno(9999, 12, 15), 17, {}},
    };
    for (const auto& c : casi) {
        Primi trovati;
        for (const auto& p : ComponentiEquazione::PrimiDelMese(c.primo, c.quanti))
            trovati.emplace_back(p.indice, p.mese);
        EXPECT_EQ(trovati, c.attesi) << Calendario::Formatta(c.primo).toStdString() << " + " << c.quanti;
    }
}

TEST(ConfrontoAnni, ReadsOneToEightDifferentYears)
{
    // Commas, semicolons and blanks all separate, empty fields are skipped, and the years keep the
    // order typed, not the order of time.
    const struct
    {
        const char* testo;
        std::vector<int> anni;
    } buoni[] = {
        {"1246, 2026, 4000, 6000", {1246, 2026, 4000, 6000}},
        {"1 9999", {1, 9999}},
        {" 2026;;1990 ,", {2026, 1990}},
        {"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : buoni)
        EXPECT_EQ(ConfrontoAnni::LeggiAnni(QString::fromUtf8(c.testo)), c.anni) << c.testo;
    // Refused: no year at all, a year outside 1 to 9999, a repeated one, a ninth, and anything but
    // plain ASCII digits; the last text is 2026 in Arabic-Indic digits. Each refusal must also
    // give a reason.
    const char* cattivi[] = {"", " , ", "0", "10000", "2026,2026", "1,2,3,4,5,6,7,8,9", "12a", "-5", "2026.5", "٢٠٢٦"};
    for (const char* testo : cattivi) {
        QString motivo;
        EXPECT_FALSE(ConfrontoAnni::LeggiAnni(QString::fromUtf8(testo), &motivo)) << testo;
        EXPECT_FALSE(motivo.isEmpty()) << testo;
    }
    // The text written for the default years must be read back as the same list.
    EXPECT_EQ(ConfrontoAnni::LeggiAnni(ConfrontoAnni::Testo(ConfrontoAnni::Predefiniti())),
              ConfrontoAnni::Predefiniti());
}

TEST(ConfrontoAnni, AYearIsItsDaysFromTheFirstOfJanuary)
{
    // 1582 has its full 365 days: the Gregorian calendar is carried back before the reform, so no
    // ten days are missing.
    const struct
    {
        int anno;
        std::size_t giorni;
    } casi[] = {{2024, 366}, {2026, 365}, {1582, 365}, {1246, 365}, {9999, 365}};
    for (const auto& c : casi) {
        ConfrontoAnni::Curva curva;
        ASSERT_TRUE(ConfrontoAnni::Anno(c.anno, curva)) << c.anno;
        EXPECT_EQ(curva.anno, c.anno);
        ASSERT_EQ(curva.minuti.size(), c.giorni) << c.anno;
        ASSERT_EQ(curva.posizioni.size(), c.giorni);
        EXPECT_EQ(curva.posizioni.front(), 0.0);
        EXPECT_EQ(curva.posizioni.back(), static_cast<double>(c.giorni - 1));
        // The values are the run's for those days.
        ValoriGiorni valori;
        ASSERT_TRUE(CorsaGrafico::Esegui({Giorno(c.anno, 1, 1), Giorno(c.anno, 12, 31), std::nullopt}, valori));
        EXPECT_EQ(curva.minuti, valori.rossi);
    }
    ConfrontoAnni::Curva curva;
    EXPECT_FALSE(ConfrontoAnni::Anno(0, curva));
    EXPECT_FALSE(ConfrontoAnni::Anno(10000, curva));

    // Days since 1 January of the date's own year: 31 + 28 = 59 for 1 March, 60 in a leap year.
    // After February the same date therefore sits one place further on in a leap year.
    EXPECT_EQ(ConfrontoAnni::Posizione(Giorno(2026, 3, 1)), 59.0);
    EXPECT_EQ(ConfrontoAnni::Posizione(Giorno(2024, 3, 1)), 60.0);
    EXPECT_EQ(ConfrontoAnni::Posizione(Giorno(2024, 12, 31)), 365.0);
    EXPECT_EQ(ConfrontoAnni::Posizione(Giorno(1246, 1, 1)), 0.0);
}

} // namespace
