// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/EventiPrecisi.h"

#include "astro/Equazione_Precisa_.h"
#include "base/Calendario.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Evento = EventiPrecisi::Evento;
using Tipo = EventiPrecisi::Tipo;
using Scala = EventiPrecisi::Scala;

constexpr double kMinuto = 1.0 / 1440.0;

TDateTime Giorno(int anno, int mese, int giorno)
{
    return Calendario::DaQDate(QDate(anno, mese, giorno));
}

// The full chain at an instant, from the Julian day of the physical day worked
// out here (QDate's, whatever the calendar), not through the program's path.
double Catena(TDateTime istante, Scala scala)
{
    const double giorno = std::floor(istante);
    const double giornoGiulianoZero = static_cast<double>(Calendario::AQDate(giorno).toJulianDay()) - 0.5;
    return Equazione_Precisa_::Completa(giornoGiulianoZero + (istante - giorno), scala);
}

// The true turning point near an instant, found apart: golden-section search
// over a day either side, to a second.
double Culmine(TDateTime vicino, int segno, Scala scala)
{
    const double r = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = vicino - 1.0, b = vicino + 1.0;
    double c = b - r * (b - a), d = a + r * (b - a);
    double fc = segno * Catena(c, scala), fd = segno * Catena(d, scala);
    while (b - a > kMinuto / 60.0) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - r * (b - a);
            fc = segno * Catena(c, scala);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + r * (b - a);
            fd = segno * Catena(d, scala);
        }
    }
    return 0.5 * (a + b);
}

// The events of the precise curve against the full chain computed here, in
// both scales, in the modern era, across the 1582 seam and in the year 1000:
// a zero between the minutes either side of it, an extremum at the minute
// where the full chain turns and within its stated uncertainty (or the
// minute) of the true turning point; four zeros, two maxima and two minima a
// year, in order of time.
TEST(EventiPrecisi, AgainstTheFullChain)
{
    const struct
    {
        const char* nome;
        QDate inizio, fine;
        Scala scala;
        int attesi;
        double zeroAlPiu; // the most a zero's uncertainty may be, minutes (half of it the rounding to the minute)
    } casi[] = {
        {"2000-2001, UT", {2000, 1, 1}, {2001, 12, 31}, Scala::UT, 16, 1.0},
        {"2000-2001, TT", {2000, 1, 1}, {2001, 12, 31}, Scala::TT, 16, 0.7},
        {"across the seam, UT", {1582, 1, 1}, {1583, 12, 31}, Scala::UT, 16, 10.0},
        {"the year 1000, TT", {1000, 1, 1}, {1000, 12, 31}, Scala::TT, 8, 300.0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto eventi = EventiPrecisi::Trova(Calendario::DaQDate(c.inizio), Calendario::DaQDate(c.fine), c.scala);
        EXPECT_EQ(static_cast<int>(eventi.size()), c.attesi);
        for (std::size_t k = 0; k < eventi.size(); ++k) {
            const Evento& e = eventi[k];
            SCOPED_TRACE(std::to_string(k));
            if (k > 0) {
                EXPECT_LT(eventi[k - 1].istante, e.istante);
                EXPECT_NE(eventi[k - 1].tipo == Tipo::Zero, e.tipo == Tipo::Zero);
            }
            EXPECT_NEAR(e.istante * 1440.0, std::round(e.istante * 1440.0), 1e-6); // on a whole minute
            EXPECT_NEAR(e.minuti, Catena(e.istante, c.scala), 1e-9);
            EXPECT_GT(e.incertezza, 0.0);
            if (e.tipo == Tipo::Zero) {
                EXPECT_LE(Catena(e.istante - kMinuto, c.scala) * Catena(e.istante + kMinuto, c.scala), 0.0);
                EXPECT_LT(e.incertezza, c.zeroAlPiu); // today, the printed minute's half and seconds
                continue;
            }
            const int segno = e.tipo == Tipo::Massimo ? 1 : -1;
            EXPECT_GE(segno * e.minuti, segno * Catena(e.istante - kMinuto, c.scala));
            EXPECT_GE(segno * e.minuti, segno * Catena(e.istante + kMinuto, c.scala));
            const double vero = Culmine(e.istante, segno, c.scala);
            EXPECT_LE(std::fabs(vero - e.istante) * 1440.0, std::max(e.incertezza, 1.0));
        }
    }
}

// The events are the same whether the run is handed on in stretches or the
// days given whole, and a day's events do not depend on the interval.
TEST(EventiPrecisi, TheSameEventsWhateverTheInterval)
{
    const auto lunghi = EventiPrecisi::Trova(Giorno(2025, 1, 1), Giorno(2027, 12, 31), Scala::UT);
    const auto corti = EventiPrecisi::Trova(Giorno(2026, 1, 1), Giorno(2026, 12, 31), Scala::UT);
    ASSERT_EQ(corti.size(), 8u);
    std::size_t trovati = 0;
    for (const Evento& e : corti)
        for (const Evento& l : lunghi)
            if (l.istante == e.istante && l.tipo == e.tipo && l.minuti == e.minuti && l.incertezza == e.incertezza)
                ++trovati;
    EXPECT_EQ(trovati, corti.size());
}

// The bands: the full chain's 1 ms over 1900-2100 growing outside.
TEST(EventiPrecisi, TheBands)
{
    const struct
    {
        double anno, banda;
    } casi[] = {
        {2000.0, 0.001}, {1950.0, 0.001}, {1000.0, 2.6}, {1.0, 19.5}, {9999.0, 2254.0},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(EventiPrecisi::Banda(c.anno), c.banda, 1e-9 + c.banda * 1e-9) << c.anno;
    // Between points, in the logarithm: half way from 2100 (1 ms) to 3000 (2.6 s).
    EXPECT_NEAR(EventiPrecisi::Banda(2550.0), std::sqrt(0.001 * 2.6), 1e-12);
}

} // namespace
