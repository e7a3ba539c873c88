// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/DataOra.h"
#include "equazione/EventiEquazione.h"

#include "astro/Coordinate_Solari_.h"
#include "base/Calendario.h"
#include "equazione/CorsaGrafico.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using Evento = EventiEquazione::Evento;
using Tipo = EventiEquazione::Tipo;

constexpr double kMinuto = 1.0 / 1440.0;

TDateTime Giorno(int anno, int mese, int giorno)
{
    return Calendario::DaQDate(QDate(anno, mese, giorno));
}

// The curve at an instant, worked out here from the Julian day of the physical
// day (QDate's, whatever the calendar), not through the program's path.
double Curva(TDateTime istante, std::optional<double> obliquita)
{
    const double giorno = std::floor(istante);
    const double giornoGiulianoZero = static_cast<double>(Calendario::AQDate(giorno).toJulianDay()) - 0.5;
    Coordinate_Solari_ sole((giornoGiulianoZero - 2415020.0) / 36525.0 + (istante - giorno) / 36525.0);
    if (obliquita)
        sole.Equazione_Con_Obliquita(*obliquita);
    return sole.Equazione_Minuti();
}

// Every minute of two days either side: the instant of the true extremum or
// zero of that kind nearest to the reported one.
double ForzaBruta(const Evento& e, std::optional<double> obliquita)
{
    double migliore = e.istante;
    double valoreMigliore = Curva(e.istante, obliquita);
    const double centro = std::round(e.istante * 1440.0);
    for (int m = -2880; m <= 2880; ++m) {
        const double t = (centro + m) / 1440.0;
        const double v = Curva(t, obliquita);
        const bool meglio = e.tipo == Tipo::Massimo  ? v > valoreMigliore
                            : e.tipo == Tipo::Minimo ? v < valoreMigliore
                                                     : std::fabs(v) < std::fabs(valoreMigliore);
        if (meglio) {
            migliore = t;
            valoreMigliore = v;
        }
    }
    return migliore;
}

void VerificaControForzaBruta(const std::vector<Evento>& eventi, std::optional<double> obliquita)
{
    for (const Evento& e : eventi) {
        SCOPED_TRACE(DataOra::Testo(e.istante).toStdString() + " " + EventiEquazione::NomeTipo(e.tipo).toStdString());
        EXPECT_NEAR(e.istante, ForzaBruta(e, obliquita), kMinuto * 1.001);
        EXPECT_NEAR(e.minuti, Curva(e.istante, obliquita), 1e-9);
        EXPECT_DOUBLE_EQ(std::round(e.istante * 1440.0), e.istante * 1440.0) << "on a whole minute";
    }
}

int Conta(const std::vector<Evento>& eventi, Tipo tipo)
{
    return static_cast<int>(
        std::count_if(eventi.begin(), eventi.end(), [tipo](const Evento& e) { return e.tipo == tipo; }));
}

TEST(EventiEquazione, The2003CurveHasFourExtremaAndFourZerosToTheMinute)
{
    const auto eventi = EventiEquazione::Trova(Giorno(2003, 1, 1), Giorno(2003, 12, 31), std::nullopt);
    ASSERT_EQ(eventi.size(), 8u);
    EXPECT_EQ(Conta(eventi, Tipo::Massimo), 2);
    EXPECT_EQ(Conta(eventi, Tipo::Minimo), 2);
    EXPECT_EQ(Conta(eventi, Tipo::Zero), 4);
    // In order: the February maximum, the April zero, the May minimum... the November minimum, the December zero.
    const Tipo ordine[] = {Tipo::Massimo, Tipo::Zero, Tipo::Minimo, Tipo::Zero,
                           Tipo::Massimo, Tipo::Zero, Tipo::Minimo, Tipo::Zero};
    for (std::size_t i = 0; i < eventi.size(); ++i)
        EXPECT_EQ(eventi[i].tipo, ordine[i]) << i;
    EXPECT_EQ(Calendario::AQDate(std::floor(eventi[0].istante)).month(), 2);
    EXPECT_NEAR(eventi[0].minuti, 14.27, 0.05);
    EXPECT_EQ(Calendario::AQDate(std::floor(eventi[6].istante)).month(), 11);
    EXPECT_NEAR(eventi[6].minuti, -16.47, 0.05);
    VerificaControForzaBruta(eventi, std::nullopt);
}

// The events of a part of the year are those of the whole year strictly inside
// it: none at the ends, also where an end falls on an event's day.
TEST(EventiEquazione, AnIntervalKeepsOnlyTheEventsStrictlyInsideIt)
{
    const auto anno = EventiEquazione::Trova(Giorno(2003, 1, 1), Giorno(2003, 12, 31), std::nullopt);
    ASSERT_EQ(anno.size(), 8u);
    const double massimo = std::floor(anno[0].istante);
    const double zero = std::floor(anno[1].istante);
    const struct
    {
        const char* nome;
        TDateTime inizio, fine;
    } casi[] = {
        {"from the maximum's day", massimo, Giorno(2003, 12, 31)},
        {"from the day after the maximum", massimo + 1, Giorno(2003, 12, 31)},
        {"up to the zero's day", Giorno(2003, 1, 1), zero},
        {"up to the day after the zero", Giorno(2003, 1, 1), zero + 1},
        {"around the maximum", massimo - 1, massimo + 1},
        {"the summer", Giorno(2003, 6, 1), Giorno(2003, 9, 30)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<Evento> attesi;
        for (const Evento& e : anno)
            if (e.istante > c.inizio && e.istante < c.fine)
                attesi.push_back(e);
        const auto eventi = EventiEquazione::Trova(c.inizio, c.fine, std::nullopt);
        ASSERT_EQ(eventi.size(), attesi.size());
        for (std::size_t i = 0; i < eventi.size(); ++i) {
            EXPECT_NEAR(eventi[i].istante, attesi[i].istante, kMinuto * 1.001);
            EXPECT_EQ(eventi[i].tipo, attesi[i].tipo);
        }
    }
}

// One day has nothing between its ends and a reversed interval no days; two
// days hold what lies between them: the February maximum, placed as in the
// run of a season, found by the slope at the end.
TEST(EventiEquazione, ShortAndReversedIntervals)
{
    const Evento massimo = EventiEquazione::Trova(Giorno(2003, 1, 1), Giorno(2003, 3, 31), std::nullopt).front();
    ASSERT_EQ(massimo.tipo, Tipo::Massimo);
    const TDateTime giorno = std::floor(massimo.istante);
    EXPECT_TRUE(EventiEquazione::Trova(giorno, giorno, std::nullopt).empty());
    const auto due = EventiEquazione::Trova(giorno, giorno + 1, std::nullopt);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].tipo, Tipo::Massimo);
    EXPECT_NEAR(due[0].istante, massimo.istante, kMinuto * 1.001);
    EXPECT_TRUE(EventiEquazione::Trova(giorno + 1, giorno - 30, std::nullopt).empty());
}

// Every zero of 2000-2030 is found again in the two days that bracket it, the
// interval's first and last (2003-04-16 and 17: +0.00058 and -0.236).
TEST(EventiEquazione, TheTwoDaysAroundAZeroHoldIt)
{
    const auto eventi = EventiEquazione::Trova(Giorno(2000, 1, 1), Giorno(2030, 12, 31), std::nullopt);
    int zeri = 0;
    for (const Evento& e : eventi) {
        if (e.tipo != Tipo::Zero)
            continue;
        ++zeri;
        const TDateTime giorno = std::floor(e.istante);
        const auto due = EventiEquazione::Trova(giorno, giorno + 1, std::nullopt);
        const bool trovato = std::any_of(due.begin(), due.end(), [&](const Evento& z) {
            return z.tipo == Tipo::Zero && std::fabs(z.istante - e.istante) < kMinuto * 1.001;
        });
        EXPECT_TRUE(trovato) << DataOra::Iso(e.istante).toStdString();
    }
    EXPECT_EQ(zeri, 124);
}

// A run of equal daily values counts as one extremum.
TEST(EventiEquazione, APlateauIsOneExtremum)
{
    const TDateTime inizio = Giorno(2003, 2, 1);
    std::vector<double> valori;
    for (int g = 0; g < 28; ++g)
        valori.push_back(Curva(inizio + g, std::nullopt));
    const auto picco = std::max_element(valori.begin(), valori.end()) - valori.begin();
    valori[picco + 1] = valori[picco];
    valori[picco + 2] = valori[picco];
    const auto eventi = EventiEquazione::DaValori(inizio, valori, std::nullopt);
    ASSERT_EQ(eventi.size(), 1u);
    EXPECT_EQ(eventi[0].tipo, Tipo::Massimo);
    VerificaControForzaBruta(eventi, std::nullopt);
}

// Days before 1582-10-15 are Julian-calendar days for the astronomy: the
// events around the reform belong to the days they are reported on.
TEST(EventiEquazione, EventsAroundTheReformBelongToTheirDays)
{
    const auto eventi = EventiEquazione::Trova(Giorno(1582, 6, 1), Giorno(1583, 3, 1), std::nullopt);
    ASSERT_GE(eventi.size(), 5u);
    VerificaControForzaBruta(eventi, std::nullopt);
}

TEST(EventiEquazione, TheFirstAndTheLastYearOfTheCalendar)
{
    for (const int anno : {1, 9999}) {
        SCOPED_TRACE(anno);
        const auto eventi = EventiEquazione::Trova(Giorno(anno, 1, 1), Giorno(anno, 12, 31), std::nullopt);
        EXPECT_GE(eventi.size(), 7u);
        EXPECT_LE(eventi.size(), 9u);
        VerificaControForzaBruta(eventi, std::nullopt);
    }
}

// Obliquity 0 leaves the eccentricity terms alone: one maximum and one minimum
// a year. At 90 degrees the curve drops whole hours; no event sits on a jump.
TEST(EventiEquazione, TheBlueCurveAtObliquityZeroAndNinety)
{
    const auto zero = EventiEquazione::Trova(Giorno(2003, 1, 1), Giorno(2005, 12, 31), 0.0);
    int massimi = 0;
    int minimi = 0;
    std::vector<Evento> blu;
    for (const Evento& e : zero)
        if (e.curva == EventiEquazione::Curva::Obliquita) {
            blu.push_back(e);
            massimi += e.tipo == Tipo::Massimo;
            minimi += e.tipo == Tipo::Minimo;
        }
    EXPECT_EQ(massimi, 3);
    EXPECT_EQ(minimi, 3);
    VerificaControForzaBruta(blu, 0.0);

    std::vector<double> valori;
    for (TDateTime g = Giorno(2003, 1, 1); g <= Giorno(2003, 12, 31); g += 1.0)
        valori.push_back(Curva(g, 90.0));
    const auto novanta = EventiEquazione::DaValori(Giorno(2003, 1, 1), valori, 90.0);
    EXPECT_FALSE(novanta.empty());
    for (const Evento& e : novanta) {
        SCOPED_TRACE(DataOra::Testo(e.istante).toStdString());
        if (e.tipo == Tipo::Zero) {
            EXPECT_LT(std::fabs(e.minuti), 0.01);
        }
        // Nowhere near a jump: the curve moves little within an hour.
        EXPECT_LT(std::fabs(Curva(e.istante + 1.0 / 24, 90.0) - e.minuti), 5.0);
        EXPECT_LT(std::fabs(Curva(e.istante - 1.0 / 24, 90.0) - e.minuti), 5.0);
    }
    VerificaControForzaBruta(novanta, 90.0);
}

TEST(EventiEquazione, InstantsReadToTheMinute)
{
    const TDateTime giorno = Giorno(2003, 2, 11);
    EXPECT_EQ(DataOra::Iso(giorno + 0.5), QStringLiteral("2003-02-11T12:00"));
    EXPECT_EQ(DataOra::Iso(giorno + 1439.6 / 1440.0), QStringLiteral("2003-02-12T00:00"));
    EXPECT_EQ(DataOra::Iso(Giorno(1, 1, 1) + 61.0 / 1440.0), QStringLiteral("0001-01-01T01:01"));
}

TEST(EventiEquazione, InstantsReadToTheSecond)
{
    const TDateTime giorno = Giorno(2003, 2, 11);
    const struct
    {
        double secondi;
        const char* iso;
    } casi[] = {
        {0.0, "2003-02-11T00:00:00"},
        {17 * 3600 + 10 * 60 + 7.4, "2003-02-11T17:10:07"},
        {86399.6, "2003-02-12T00:00:00"},
        {3661.5, "2003-02-11T01:01:02"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(DataOra::IsoSecondi(giorno + c.secondi / 86400.0), QString::fromLatin1(c.iso)) << c.secondi;
    EXPECT_EQ(DataOra::IsoSecondi(Giorno(1, 1, 1) + 59.0 / 86400.0), QStringLiteral("0001-01-01T00:00:59"));
    EXPECT_TRUE(DataOra::TestoSecondi(giorno + 0.75).endsWith(QStringLiteral(" 18:00:00")));
}

// Handed on a stretch at a time as the run goes, the events are those of the
// whole interval's daily values to the bit, across every block and stretch
// seam, for the red curve and for blue ones that drop whole hours.
TEST(EventiEquazione, InStretchesTheEventsAreThoseOfTheWholeInterval)
{
    const struct
    {
        TDateTime inizio, fine;
        std::optional<double> obliquita;
    } casi[] = {
        {Giorno(1800, 1, 1), Giorno(2099, 12, 31), 23.44},
        {Giorno(1, 1, 1), Giorno(400, 12, 31), 140.0},
        {Giorno(1582, 10, 1), Giorno(1582, 10, 31), std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.obliquita.value_or(-1));
        ValoriGiorni valori;
        ASSERT_TRUE(CorsaGrafico::Esegui({c.inizio, c.fine, c.obliquita}, valori));
        const auto tutti = EventiEquazione::DueCurve(c.inizio, valori.rossi, valori.blu, c.obliquita);
        std::vector<Evento> aPezzi;
        std::size_t consegne = 0;
        EventiEquazione::InFlusso(c.inizio, c.fine, c.obliquita, [&](const std::vector<Evento>& eventi) {
            ++consegne;
            aPezzi.insert(aPezzi.end(), eventi.begin(), eventi.end());
        });
        ASSERT_EQ(aPezzi.size(), tutti.size());
        std::size_t diversi = 0;
        for (std::size_t k = 0; k < tutti.size(); ++k)
            diversi += aPezzi[k].istante != tutti[k].istante || aPezzi[k].minuti != tutti[k].minuti ||
                       aPezzi[k].tipo != tutti[k].tipo || aPezzi[k].curva != tutti[k].curva;
        EXPECT_EQ(diversi, 0u);
        if (valori.rossi.size() > 65536) {
            EXPECT_GT(consegne, 1u);
        }
    }
}

} // namespace
