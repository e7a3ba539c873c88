// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Delta_T_.h"
#include "astro/Equazione_Precisa_.h"
#include "base/Calendario.h"
#include "equazione/EventiPrecisi.h"

#include <QDate>

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

// The precise curve and its events against JPL's DE431, as Swiss Ephemeris
// compresses it (Debian's swe-standard-data, the years -5400 to 5400). Only
// the Sun's and the Earth's barycentric positions and velocities are read
// from it; the rest is worked out here, apart from the program: the Sun's
// light time, annual aberration, the long-term precession of Vondrak et al.
// (2011, eraLtpb) with IAU 2000B nutation, Greenwich apparent sidereal time
// from that matrix.

namespace {

using Scala = Equazione_Precisa_::Scala;
using Tipo = EventiPrecisi::Tipo;

constexpr double kZeroMjd = 2400000.5;
constexpr double kMinutiRadiante = 720.0 / ERFA_DPI;
constexpr double kMinuto = 1.0 / 1440.0;

class Efemeridi : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>(EQT_EFEMERIDI)); }
    static void TearDownTestSuite() { swe_close(); }
};

// A body's barycentric position (au) and velocity (au a day), ICRS axes, at
// a Julian day of TT (DE431's TDB within 2 ms of it).
void Baricentrica(double tt, int corpo, double pv[6])
{
    char errore[AS_MAXCH] = "";
    const int richiesta = SEFLG_SWIEPH | SEFLG_BARYCTR | SEFLG_J2000 | SEFLG_ICRS | SEFLG_XYZ | SEFLG_TRUEPOS |
                          SEFLG_SPEED | SEFLG_EQUATORIAL | SEFLG_NONUT | SEFLG_NOABERR | SEFLG_NOGDEFL;
    const int esito = swe_calc(tt, corpo, richiesta, pv, errore);
    // Without its files Swiss Ephemeris falls back on its own analytic model: not DE431.
    if (esito < 0 || !(esito & SEFLG_SWIEPH))
        ADD_FAILURE() << "DE431 not read at " << tt << ": " << errore;
}

// The equation of time from DE431, minutes, at an instant given in UT1 and in TT.
double Riferimento(double ut1, double tt)
{
    double terra[6], sole[6];
    Baricentrica(tt, SE_EARTH, terra);
    double verso[3] = {0.0, 0.0, 0.0};
    double luce = 0.0;
    for (int volta = 0; volta < 3; ++volta) {
        Baricentrica(tt - luce, SE_SUN, sole);
        for (int i = 0; i < 3; ++i)
            verso[i] = sole[i] - terra[i];
        luce = eraPm(verso) / ERFA_DC;
    }
    double distanza = 0.0, direzione[3];
    eraPn(verso, &distanza, direzione);
    double v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = terra[3 + i] / ERFA_DC;
    double apparente[3];
    eraAb(direzione, v, distanza, std::sqrt(1.0 - eraPdp(v, v)), apparente);
    double precessione[3][3];
    eraLtpb(2000.0 + (tt - ERFA_DJ00) / 365.25, precessione);
    double dpsi = 0.0, deps = 0.0;
    eraNut00b(kZeroMjd, tt - kZeroMjd, &dpsi, &deps);
    double nutazione[3][3];
    eraNumat(eraObl06(kZeroMjd, tt - kZeroMjd), dpsi, deps, nutazione);
    double matrice[3][3];
    eraRxr(nutazione, precessione, matrice);
    double diData[3];
    eraRxp(matrice, apparente, diData);
    const double ascensioneRetta = std::atan2(diData[1], diData[0]);
    const double siderale = eraGst06(kZeroMjd, ut1 - kZeroMjd, kZeroMjd, tt - kZeroMjd, matrice);
    const double orarioMedio = ERFA_D2PI * (ut1 - kZeroMjd - std::floor(ut1 - kZeroMjd));
    return eraAnpm(orarioMedio - (siderale - ascensioneRetta + ERFA_DPI)) * kMinutiRadiante;
}

// At a Julian day read in the program's scale: UT1, with TT = UT1 + Delta T
// (the measured values' table, the published ones); TT read as UT1 too.
double Riferimento(double giorno, Scala scala)
{
    return scala == Scala::TT ? Riferimento(giorno, giorno)
                              : Riferimento(giorno, giorno + Delta_T_::Giorno(giorno) / 86400.0);
}

double GiornoGiuliano(TDateTime istante)
{
    const double giorno = std::floor(istante);
    return static_cast<double>(Calendario::AQDate(giorno).toJulianDay()) - 0.5 + (istante - giorno);
}

// The reference's own event near a Julian day: a zero by bisection within
// half a day, an extremum where its slope (over a hundredth of a day) vanishes
// within two days; to a tenth of a second.
double EventoDiRiferimento(double vicino, Tipo tipo, Scala scala)
{
    const auto funzione = [tipo, scala](double x) {
        if (tipo == Tipo::Zero)
            return Riferimento(x, scala);
        return Riferimento(x + 0.005, scala) - Riferimento(x - 0.005, scala);
    };
    const double raggio = tipo == Tipo::Zero ? 0.5 : 2.0;
    double a = vicino - raggio, b = vicino + raggio;
    double fa = funzione(a);
    if (fa * funzione(b) > 0.0) {
        ADD_FAILURE() << "no reference event near " << vicino;
        return vicino;
    }
    while (b - a > kMinuto / 600.0) {
        const double m = 0.5 * (a + b);
        const double fm = funzione(m);
        if ((fm < 0.0) == (fa < 0.0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return 0.5 * (a + b);
}

// ERFA's full chain against DE431, a year every third day at each era (TT):
// the band the program states for the full chain covers the largest gap and
// is at most three times it.
TEST_F(Efemeridi, TheFullChainsBandHoldsAgainstDE431)
{
    std::printf("year  full chain - DE431 (s)  band (s)\n");
    for (const double anno : {1.0,    250.0,  500.0,  750.0,  1000.0, 1250.0, 1500.0, 1582.0, 1700.0, 1800.0, 1900.0,
                              2000.0, 2100.0, 2200.0, 2500.0, 3000.0, 3500.0, 4000.0, 4500.0, 5000.0, 5390.0}) {
        const double inizio = std::floor(ERFA_DJ00 + (anno - 2000.0) * 365.25) + 0.5;
        double peggiore = 0.0;
        for (int i = 0; i < 366; i += 3) {
            const double giorno = inizio + i;
            peggiore = std::max(
                peggiore,
                std::fabs(Equazione_Precisa_::Completa(giorno, Scala::TT) - Riferimento(giorno, Scala::TT)) * 60.0);
        }
        const double banda = EventiPrecisi::Banda(anno);
        std::printf("%4.0f  %22.4f  %8.4f\n", anno, peggiore, banda);
        EXPECT_LE(peggiore, banda) << anno;
        EXPECT_LE(banda, 3.0 * peggiore) << anno;
    }
}

// The precise events against DE431's, era by era, in TT (and in UT in
// 2000-2029, where Delta T is measured): each within its
// stated uncertainty, and the largest stated at most three times the largest
// gap (the printed minute's half included on both sides).
TEST_F(Efemeridi, TheEventsUncertaintiesHoldAgainstDE431)
{
    const struct
    {
        QDate inizio, fine;
        Scala scala;
    } ere[] = {
        {{1, 1, 1}, {3, 12, 31}, Scala::TT},       {{1000, 1, 1}, {1009, 12, 31}, Scala::TT},
        {{1600, 1, 1}, {1619, 12, 31}, Scala::TT}, {{2000, 1, 1}, {2029, 12, 31}, Scala::TT},
        {{2000, 1, 1}, {2029, 12, 31}, Scala::UT}, {{2500, 1, 1}, {2509, 12, 31}, Scala::TT},
        {{4000, 1, 1}, {4004, 12, 31}, Scala::TT}, {{5300, 1, 1}, {5304, 12, 31}, Scala::TT},
    };
    std::printf("years         events  largest gap  largest stated (min)  to the second: gap  stated\n");
    for (const auto& era : ere) {
        SCOPED_TRACE(era.inizio.toString(Qt::ISODate).toStdString());
        const auto eventi =
            EventiPrecisi::Trova(Calendario::DaQDate(era.inizio), Calendario::DaQDate(era.fine), era.scala);
        ASSERT_FALSE(eventi.empty());
        double scartoMassimo = 0.0, dichiarataMassima = 0.0, scartoSecondoMassimo = 0.0, dichiarataSecondoMassima = 0.0;
        for (const auto& e : eventi) {
            const double giorno = GiornoGiuliano(e.istante);
            const double riferimento = EventoDiRiferimento(giorno, e.tipo, era.scala);
            const double scarto = std::fabs(riferimento - giorno) * 1440.0;
            const std::string data = Calendario::AQDate(std::floor(e.istante)).toString(Qt::ISODate).toStdString();
            EXPECT_LE(scarto, e.incertezza) << data;
            scartoMassimo = std::max(scartoMassimo, scarto);
            dichiarataMassima = std::max(dichiarataMassima, e.incertezza);
            // The instant to the second within its own, smaller uncertainty.
            const double scartoSecondo = std::fabs(riferimento - GiornoGiuliano(e.secondo)) * 1440.0;
            EXPECT_LE(scartoSecondo, e.incertezzaSecondo) << data;
            scartoSecondoMassimo = std::max(scartoSecondoMassimo, scartoSecondo);
            dichiarataSecondoMassima = std::max(dichiarataSecondoMassima, e.incertezzaSecondo);
        }
        std::printf("%4d-%4d %s  %6zu  %11.2f  %20.2f  %18.3f  %6.3f\n", era.inizio.year(), era.fine.year(),
                    era.scala == Scala::UT ? "UT" : "TT", eventi.size(), scartoMassimo, dichiarataMassima,
                    scartoSecondoMassimo, dichiarataSecondoMassima);
        // In UT the reference takes the program's Delta T: the uncertainty of
        // Delta T after its last measurement (2 s in 2026, 5 s in 2030) is in
        // the stated value but cannot show in the gap.
        if (era.scala == Scala::TT) {
            EXPECT_LE(dichiarataMassima, 3.0 * scartoMassimo);
        }
    }
}

} // namespace
