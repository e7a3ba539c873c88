// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Coordinate_Solari_.h"
#include "astro/Julian_Day_.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

class Coordinate_Solari_Ispettore
{
public:
    struct Elementi
    {
        double t, l, m, e, obliquita, equazione;
    };

    static Elementi Leggi(const Coordinate_Solari_& c)
    {
        return {c.Secoli, c.LongitudineMedia, c.AnomaliaMedia, c.Eccentricita, c.Obliquita, c.Equazione};
    }

    static double Riduci(double gradi) { return Coordinate_Solari_::Riduci_Angolo(gradi); }
    static double Radianti(double gradi) { return Coordinate_Solari_::Gradi_Radianti(gradi); }
};

namespace {

double Secoli(int16_t anno, uint16_t mese, uint16_t giorno)
{
    Julian_Day_ g;
    g.Imposta_Data(anno, mese, giorno, 0, 0);
    return g.Secoli_Giuliani();
}

struct CasoSole
{
    const char* nome;
    int16_t anno;
    uint16_t mese, giorno; // 0 0 0: T = 0.0
    double t, l, m, e, obliquita, equazione, minuti;
};

// Reference digits; each is checked to half a unit of its last decimal.
// clang-format off
const CasoSole kCasi[] = {
    {"Calcola(0.0)", 0, 0, 0, 0.0, 279.69668, 358.47583, 0.01675104, 23.452294, 0.0139051977, 3.186837},
    {"2000-01-01", 2000, 1, 1, 0.9999863107461, 279.9730788241, 357.0326265708, 0.0167091146, 23.4392805412, 0.0133685100, 3.063837},
    {"2003-02-01", 2003, 2, 1, 1.0308418891170, 310.7976446060, 27.8041176983, 0.0167078169, 23.4388789782, 0.0589093277, 13.501023},
    {"2003-02-11", 2003, 2, 11, 1.0311156741958, 320.6541181293, 37.6601202802, 0.0167078054, 23.4388754151, 0.0622506056, 14.266788},
    {"2003-07-26", 2003, 7, 26, 1.0356331279945, 123.2859312698, 200.2841628771, 0.0167076154, 23.4388166237, 0.0284069250, 6.510388},
    {"2003-11-03", 2003, 11, 3, 1.0383709787817, 221.8506665125, 298.8441886903, 0.0167075002, 23.4387809925, -0.0718587889, -16.468821},
    {"1850-06-15", 1850, 6, 15, -0.4954551676934, -277.0702480921, -197.4394371079, 0.0167717191, 23.4587406466, -0.0002792590, -0.064001},
};
// clang-format on

TEST(CoordinateSolari, ElementsAndEquationOfTimeMatchTheReferenceTable)
{
    for (const CasoSole& c : kCasi) {
        SCOPED_TRACE(c.nome);
        const double t = c.mese == 0 ? 0.0 : Secoli(c.anno, c.mese, c.giorno);
        EXPECT_NEAR(t, c.t, 0.5e-13);
        const Coordinate_Solari_ sole(t);
        const auto el = Coordinate_Solari_Ispettore::Leggi(sole);
        EXPECT_EQ(el.t, t);
        EXPECT_NEAR(el.l, c.l, 0.5e-10);
        EXPECT_NEAR(el.m, c.m, 0.5e-10);
        EXPECT_NEAR(el.e, c.e, 0.5e-10);
        EXPECT_NEAR(el.obliquita, c.obliquita, 0.5e-10);
        EXPECT_NEAR(el.equazione, c.equazione, 0.5e-10);
        EXPECT_NEAR(sole.Equazione_Minuti(), c.minuti, 0.5e-6);
    }
}

TEST(CoordinateSolari, CalcolaReplacesEveryElement)
{
    Coordinate_Solari_ sole(Secoli(2003, 11, 3));
    sole.Calcola(0.0);
    const auto el = Coordinate_Solari_Ispettore::Leggi(sole);
    const auto nuovo = Coordinate_Solari_Ispettore::Leggi(Coordinate_Solari_(0.0));
    EXPECT_EQ(el.t, nuovo.t);
    EXPECT_EQ(el.l, nuovo.l);
    EXPECT_EQ(el.m, nuovo.m);
    EXPECT_EQ(el.e, nuovo.e);
    EXPECT_EQ(el.obliquita, nuovo.obliquita);
    EXPECT_EQ(el.equazione, nuovo.equazione);
}

TEST(CoordinateSolari, RiduciAngoloDropsWholeTurnsAndKeepsTheSign)
{
    // clang-format off
    const struct
    {
        double gradi, ridotto;
    } casi[] = {
        {400, 40},   {-400, -40}, {750, 30},   {-750, -30}, {720, 0},     {-720, 0},
        {360, 360},  {-360, -360}, {359.5, 359.5}, {-12.25, -12.25}, {0, 0}, {1080.5, 0.5},
    };
    // clang-format on
    for (const auto& c : casi) {
        SCOPED_TRACE(c.gradi);
        EXPECT_EQ(Coordinate_Solari_Ispettore::Riduci(c.gradi), c.ridotto);
    }
}

TEST(CoordinateSolari, EquazioneConObliquitaOnThe2003February1State)
{
    // clang-format off
    const struct
    {
        double obliquita, minuti;
    } casi[] = {
        {0, 3.638207},    // only the eccentricity terms remain
        {45, 43.692189},
        {54, 5.003516},   // 65.003516 minutes: one whole hour dropped
        {90, 24.542875},  // 264.542875 minutes less four hours
        {-54, 5.003516},
    };
    // clang-format on
    Coordinate_Solari_ sole(Secoli(2003, 2, 1));
    const auto prima = Coordinate_Solari_Ispettore::Leggi(sole);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.obliquita);
        sole.Equazione_Con_Obliquita(c.obliquita);
        EXPECT_NEAR(sole.Equazione_Minuti(), c.minuti, 0.5e-6);
        const auto dopo = Coordinate_Solari_Ispettore::Leggi(sole);
        EXPECT_EQ(dopo.l, prima.l);
        EXPECT_EQ(dopo.m, prima.m);
        EXPECT_EQ(dopo.e, prima.e);
        EXPECT_EQ(dopo.obliquita, prima.obliquita);
    }
    sole.Equazione_Con_Obliquita(54);
    const double con54 = sole.Equazione_Minuti();
    sole.Equazione_Con_Obliquita(-54);
    EXPECT_EQ(sole.Equazione_Minuti(), con54);

    sole.Equazione_Con_Obliquita(prima.obliquita);
    EXPECT_EQ(Coordinate_Solari_Ispettore::Leggi(sole).equazione, prima.equazione);

    sole.Equazione_Con_Obliquita(90);
    sole.Calcola(Secoli(2003, 2, 1));
    EXPECT_EQ(Coordinate_Solari_Ispettore::Leggi(sole).equazione, prima.equazione);
}

TEST(CoordinateSolari, Year2003StaysBetweenTheKnownExtremes)
{
    double minimo = 100, massimo = -100;
    for (int giorno = 1; giorno <= 365; ++giorno) {
        // Day 32 of January is February 1, and so on: the class takes any day number.
        const Coordinate_Solari_ sole(Secoli(2003, 1, static_cast<uint16_t>(giorno)));
        minimo = std::min(minimo, sole.Equazione_Minuti());
        massimo = std::max(massimo, sole.Equazione_Minuti());
    }
    EXPECT_NEAR(minimo, -16.47, 0.01);
    EXPECT_NEAR(massimo, 14.27, 0.01);
}

// The series evaluated apart from the program, in 40-digit arithmetic (with
// the program's pi, 3.14159265359), from the elements Calcola gives for each
// T, for the obliquity of date and for typed ones. The sines and cosines the
// program shares between the terms and between the two curves leave it as
// close as the doubles of its angles allow: within 1e-15 radians for the
// obliquity of date, 1e-14 for any other (where tan^2(eps/2) up to 3 enlarges
// the roundings of the angles), while a wrong term is off by 1e-5 or more.
TEST(CoordinateSolari, TheSeriesAgreesWithAnEvaluationInFortyDigits)
{
    // clang-format off
    const struct
    {
        double t;
        double equazione[6]; // radians: the obliquity of date, then 23.44, 0, 90, -54, 120
    } casi[] = {
        {-19, {0.0033476363396167818, 0.0035045223437313781, 0.010148327808616355, -0.30169525708004628, -0.039181866138395796, -1.9126938845013993}},
        {-0.4954551676934, {-0.0002792590395159839, -0.00026189631346055977, 0.009851817942374403, -0.45185011660644782, -0.064477971656601309, -2.7966422509899899}},
        {0, {0.013905197679259365, 0.013888601556844296, -0.00090976218890566005, 0.64267253851032884, 0.10597046031577692, 3.8091066193012918}},
        {1.0311156741958, {0.062250605554570547, 0.062254665792399268, 0.020753690241464238, 0.80105312226339121, 0.26029134060093563, 1.2079697978029247}},
        {1.0383709787817, {-0.071858788946911813, -0.071863291935341337, -0.02956425993992906, -0.90805649970284471, -0.27859596755363153, -2.0107474882378836}},
        {45.6789, {-0.02277573101397266, -0.022449760826973232, -0.029098146837900991, 0.31544907882333057, 0.022174963686888053, 2.1962341470822666}},
        {81, {-0.002575353353987014, -0.0010167661002100285, -0.024843280437826828, 0.098199213193148986, 0.093587568849051238, -2.3554035650661082}},
    };
    // clang-format on
    const double obliquita[] = {23.44, 0, 90, -54, 120};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.t);
        Coordinate_Solari_ sole(c.t);
        EXPECT_NEAR(Coordinate_Solari_Ispettore::Leggi(sole).equazione, c.equazione[0], 1e-15);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(obliquita[i]);
            sole.Equazione_Con_Obliquita(obliquita[i]);
            EXPECT_NEAR(Coordinate_Solari_Ispettore::Leggi(sole).equazione, c.equazione[i + 1],
                        1e-14 * std::max(1.0, std::fabs(c.equazione[i + 1])));
        }
    }
}

} // namespace
