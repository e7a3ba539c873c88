// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Equazione_Precisa_.h"

#include "astro/Delta_T_.h"
#include "astro/Oscillazione_Lunare_.h"
#include "astro/Sole_Kepleriano_.h"
#include "astro/Tavola_Catena_.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Julian days go to ERFA in two parts, the Modified Julian Day's zero first.
constexpr double kZeroMjd = 2400000.5;
constexpr double kSecondiGiorno = 86400.0;
// Minutes of time in a radian of hour angle.
constexpr double kMinutiRadiante = 720.0 / ERFA_DPI;

// The equation of time in radians from the Sun's natural direction from the
// Earth (unit vector, GCRS), its distance (au), the Earth's barycentric
// velocity (au/day), the bias-precession-nutation matrix, UT1 and TT.
double Equazione(double direzione[3], double distanza, const double velocita[3], double matrice[3][3], double ut1,
                 double tt)
{
    double v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = velocita[i] / ERFA_DC;
    const double inversoLorentz = std::sqrt(1.0 - eraPdp(v, v));
    double apparente[3];
    eraAb(direzione, v, distanza, inversoLorentz, apparente);
    double diData[3];
    eraRxp(matrice, apparente, diData);
    const double ascensioneRetta = std::atan2(diData[1], diData[0]);
    const double tempoSiderale = eraGst06(kZeroMjd, ut1 - kZeroMjd, kZeroMjd, tt - kZeroMjd, matrice);
    // Mean solar time: UT1's time of day; apparent solar time: the Sun's
    // Greenwich hour angle + 12 h.
    const double orarioMedio = ERFA_D2PI * (ut1 - kZeroMjd - std::floor(ut1 - kZeroMjd));
    return eraAnpm(orarioMedio - (tempoSiderale - ascensioneRetta + ERFA_DPI));
}

struct Istante
{
    double ut1;
    double tt;
};

Istante Leggi(double giornoGiuliano, Equazione_Precisa_::Scala scala)
{
    if (scala == Equazione_Precisa_::Scala::TT)
        return {giornoGiuliano, giornoGiuliano};
    return {giornoGiuliano, giornoGiuliano + Delta_T_::Giorno(giornoGiuliano) / kSecondiGiorno};
}

// In UT a day's 0h is the instant Delta T later in TT: the Sun and the
// matrix there, the mean Sun and the Earth's rotation at UT1. Against the
// curve at that TT read as UT1 too, the mean Sun is TT - UT1 of a turn behind
// and the rotation 1.00273781191135448 times that (eraEra00): the equation of
// time grows by the difference, minutes per day of TT - UT1.
constexpr double kRotazione = 1440.0 * 0.00273781191135448;

// The 12-point Lagrange interpolation of the table's departures at a Julian
// day of TT: the nodes five before to six after the one at or before it.
constexpr int kNodiInterpolazione = 12;
constexpr int kNodiPrima = kNodiInterpolazione / 2 - 1;

// 1 / prod_{q != m} (m - q), the weights' denominators.
const std::array<double, kNodiInterpolazione>& Denominatori()
{
    static const std::array<double, kNodiInterpolazione> denominatori = [] {
        std::array<double, kNodiInterpolazione> d{};
        for (int m = 0; m < kNodiInterpolazione; ++m) {
            double prodotto = 1.0;
            for (int q = 0; q < kNodiInterpolazione; ++q)
                if (q != m)
                    prodotto *= static_cast<double>(m - q);
            d[static_cast<std::size_t>(m)] = 1.0 / prodotto;
        }
        return d;
    }();
    return denominatori;
}

double Interpolata(double tt)
{
    const double posizione = (tt - 0.5) / Tavola_Catena_::kPasso;
    const double base = std::floor(posizione);
    // The fraction from node kNodiPrima, the weights by products from either side.
    const double x = posizione - base + kNodiPrima;
    std::array<double, kNodiInterpolazione> prima{}, dopo{};
    double p = 1.0;
    for (int m = 0; m < kNodiInterpolazione; ++m) {
        prima[static_cast<std::size_t>(m)] = p;
        p *= x - m;
    }
    p = 1.0;
    for (int m = kNodiInterpolazione - 1; m >= 0; --m) {
        dopo[static_cast<std::size_t>(m)] = p;
        p *= x - m;
    }
    const auto& denominatori = Denominatori();
    const long primo = std::clamp(static_cast<long>(base) - kNodiPrima, Tavola_Catena_::kPrimo,
                                  Tavola_Catena_::kUltimo - kNodiInterpolazione + 1);
    double valore = 0.0;
    for (int m = 0; m < kNodiInterpolazione; ++m) {
        const auto i = static_cast<std::size_t>(m);
        valore += denominatori[i] * prima[i] * dopo[i] * Tavola_Catena_::Scarto(primo + m);
    }
    return valore;
}

} // namespace

double Equazione_Precisa_::Completa(double giornoGiuliano, Scala scala)
{
    const Istante istante = Leggi(giornoGiuliano, scala);
    double eliocentrica[2][3];
    double baricentrica[2][3];
    eraEpv00(kZeroMjd, istante.tt - kZeroMjd, eliocentrica, baricentrica);
    // The Sun where it was when its light left it: its barycentric velocity
    // is the Earth's barycentric minus heliocentric one.
    double sole[3];
    const double luce = eraPm(eliocentrica[0]) / ERFA_DC;
    for (int i = 0; i < 3; ++i)
        sole[i] = -eliocentrica[0][i] - (baricentrica[1][i] - eliocentrica[1][i]) * luce;
    double distanza = 0.0;
    double direzione[3];
    eraPn(sole, &distanza, direzione);
    double matrice[3][3];
    eraPnm06a(kZeroMjd, istante.tt - kZeroMjd, matrice);
    return Equazione(direzione, distanza, baricentrica[1], matrice, istante.ut1, istante.tt) * kMinutiRadiante;
}

void Equazione_Precisa_::Giorni(double giornoGiulianoZero, std::size_t quanti, Scala scala, double* precisa)
{
    for (std::size_t i = 0; i < quanti; ++i) {
        const Istante istante = Leggi(giornoGiulianoZero + static_cast<double>(i), scala);
        const Sole_Kepleriano_ sole(istante.tt);
        precisa[i] = sole.equazione + Oscillazione_Lunare_::Minuti(istante.tt, sole) + Interpolata(istante.tt) +
                     kRotazione * (istante.tt - istante.ut1);
    }
}
