// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Julian_Day_.h"

#include <cmath>

namespace {

// First day of the Gregorian calendar; earlier dates are Julian.
constexpr int kAnnoRiforma = 1582;
constexpr int kMeseRiforma = 10;
constexpr int kGiornoRiforma = 15;

// First whole Julian day number of the Gregorian calendar (1582-10-15).
constexpr double kPrimoGiornoGregoriano = 2299161.0;

bool DataGregoriana(int anno, int mese, int giorno)
{
    if (anno != kAnnoRiforma)
        return anno > kAnnoRiforma;
    if (mese != kMeseRiforma)
        return mese > kMeseRiforma;
    return giorno >= kGiornoRiforma;
}

// Julian day of a calendar instant; the calendar is chosen by the date itself.
// Units: the result in days since -4712 January 1, 12h.
// Valid from -4712 January 1 on; earlier dates run through the same formula.
// Method: Meeus, Astronomical Algorithms, chapter 7, with the factor 30.6 (not
// 30.6001): rounded to a double, 30.6 x (M + 1) truncates to the right month
// offset for every M + 1 from 4 to 15.
double GiornoGiulianoDi(int anno, int mese, int giorno, int ora, int minuto)
{
    int y = anno;
    int m = mese;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    int b = 0;
    if (DataGregoriana(anno, mese, giorno)) {
        const int a = y / 100;
        b = 2 - a + a / 4;
    }
    const double anni = std::trunc(365.25 * (y + 4716));
    const double mesi = std::trunc(30.6 * (m + 1));
    return anni + mesi + giorno + ora / 24.0 + minuto / 1440.0 + b - 1524.5;
}

} // namespace

Julian_Day_::Julian_Day_()
{
    GiornoGiuliano = 0.0;
    Calcola_Data();
    Calcola_Secoli();
}

void Julian_Day_::Imposta_Data(int16_t anno, uint16_t mese, uint16_t giorno, uint16_t ora, uint16_t minuto)
{
    Anno = anno;
    Mese = mese;
    Giorno = giorno;
    Ora = ora;
    Minuto = minuto;
    Calcola_Giorno_Giuliano();
    // At 0h the Julian day already is the one the centuries count to: the same
    // formula with the same numbers, so it is not worked out twice for every
    // day of a long run.
    if (ora == 0 && minuto == 0)
        Secoli = Secoli_Da(GiornoGiuliano);
    else
        Calcola_Secoli();
}

double Julian_Day_::Secoli_Giuliani() const
{
    return Secoli;
}

// Julian day of the stored instant, hour and minute included.
void Julian_Day_::Calcola_Giorno_Giuliano()
{
    GiornoGiuliano = GiornoGiulianoDi(Anno, Mese, Giorno, Ora, Minuto);
}

double Julian_Day_::Giorno_Giuliano_Zero() const
{
    return GiornoGiulianoDi(Anno, Mese, Giorno, 0, 0);
}

// Calendar instant of the stored Julian day; the Julian day itself is kept.
// Days before 2299161 (1582-10-15) give Julian-calendar dates. A negative Julian
// day, or one that is no number, clears the instance to zeros.
// Hours and minutes are truncated, seconds dropped: a Julian day built from a
// time with minutes can come back one minute early.
// Method: Meeus, Astronomical Algorithms, chapter 7 (inverse).
void Julian_Day_::Calcola_Data()
{
    if (!(GiornoGiuliano >= 0.0)) {
        GiornoGiuliano = 0.0;
        Anno = 0;
        Mese = 0;
        Giorno = 0;
        Ora = 0;
        Minuto = 0;
        return;
    }
    const double j = GiornoGiuliano + 0.5;
    const double z = std::trunc(j);
    const double f = j - z;

    double a = z;
    if (z >= kPrimoGiornoGregoriano) {
        const double q = (z - 1867216.25) / 36524.25;
        a = z + 1 + std::trunc(q) - std::trunc(q / 4);
    }
    const double b = a + 1524;
    const double c = std::trunc((b - 122.1) / 365.25);
    const double d = std::trunc(365.25 * c);
    const double e = std::trunc((b - d) / 30.6001);

    const double giorno = b - d - std::trunc(30.6001 * e) + f;
    Giorno = static_cast<uint16_t>(std::trunc(giorno));
    const double ore = (giorno - Giorno) * 24;
    Ora = static_cast<uint16_t>(std::trunc(ore));
    Minuto = static_cast<uint16_t>(std::trunc((ore - Ora) * 60));

    const double mese = e >= 13.5 ? e - 13 : e - 1;
    Mese = static_cast<uint16_t>(mese);
    // Past year 32767 the year wraps as any 16-bit year would.
    Anno = static_cast<int16_t>(static_cast<long long>(mese >= 2.5 ? c - 4716 : c - 4715));
}

void Julian_Day_::Calcola_Secoli()
{
    Secoli = Secoli_Da(Giorno_Giuliano_Zero());
}
