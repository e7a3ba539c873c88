// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Equazione_Precisa_.h"

#include "astro/Coordinate_Solari_.h"
#include "astro/Julian_Day_.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Julian days go to ERFA in two parts, the Modified Julian Day's zero first.
constexpr double kZeroMjd = 2400000.5;
constexpr double kSecondiGiorno = 86400.0;
// Minutes of time in a radian of hour angle.
constexpr double kMinutiRadiante = 720.0 / ERFA_DPI;
// The first Gregorian day, 1582-10-15, at 0h.
constexpr double kRiformaGregoriana = 2299160.5;

// The Earth's offset from the Earth-Moon barycentre is the Moon's geocentric
// vector times M/(E+M) (Earth/Moon mass ratio 81.30057, IAU 2009), at the
// Moon's mean distance (385,000.5 km, ELP 2000) over one astronomical unit:
// the Sun seen from the Earth moves towards the Moon by this much times the
// sine of their elongation, in longitude.
constexpr double kSpostamentoLunare = (1.0 / (1.0 + 81.30057)) * (385000.5 / (ERFA_DAU / 1000.0));

// Days between the nodes of the fast chain and nodes of each interpolation,
// half of them on each side of a day.
constexpr int kPasso = 20;
constexpr int kNodiInterpolazione = 12;
constexpr int kNodiPrima = kNodiInterpolazione / 2 - 1;

// The equation of time in radians from the Sun's natural direction from the
// Earth (unit vector, GCRS), its distance (au), the Earth's barycentric
// velocity (au/day), the bias-precession-nutation matrix, UT1 and TT.
double Equazione(double direzione[3], double distanza, const double velocita[3], double matrice[3][3], double ut1,
                 double tt, double* declinazione = nullptr)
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
    if (declinazione)
        *declinazione = std::atan2(diData[2], std::hypot(diData[0], diData[1]));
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
    return {giornoGiuliano, giornoGiuliano + Equazione_Precisa_::Delta_T_Giorno(giornoGiuliano) / kSecondiGiorno};
}

// The fast chain at a node: the equation of time seen from the Earth-Moon
// barycentre minus the series (minutes), the minutes of the Earth's monthly
// offset per unit of the elongation's sine, and TT - UT1 (days).
struct Nodo
{
    double scarto;
    double lunare;
    double ritardo;
};

Nodo CalcolaNodo(double giornoGiuliano, Equazione_Precisa_::Scala scala)
{
    const Istante istante = Leggi(giornoGiuliano, scala);
    double baricentro[2][3];
    eraPlan94(kZeroMjd, istante.tt - kZeroMjd, 3, baricentro);
    double sole[3] = {-baricentro[0][0], -baricentro[0][1], -baricentro[0][2]};
    double distanza = 0.0;
    double direzione[3];
    eraPn(sole, &distanza, direzione);
    double matrice[3][3];
    eraPnm00b(kZeroMjd, istante.tt - kZeroMjd, matrice);
    double declinazione = 0.0;
    const double equazione =
        Equazione(direzione, distanza, baricentro[1], matrice, istante.ut1, istante.tt, &declinazione);
    const double serie = Coordinate_Solari_(Julian_Day_::Secoli_Da(giornoGiuliano)).Equazione_Minuti();
    // d(alpha) = cos(eps) / cos^2(delta) d(lambda), at the distance of the day.
    const double obliquita = eraObl06(kZeroMjd, istante.tt - kZeroMjd);
    const double coseno = std::cos(declinazione);
    return {equazione * kMinutiRadiante - serie,
            kSpostamentoLunare / distanza * std::cos(obliquita) / (coseno * coseno) * kMinutiRadiante,
            istante.tt - istante.ut1};
}

// Lagrange's weights of the nodes -kNodiPrima .. kNodiPrima + 1 (in steps)
// for each day between two nodes.
using Pesi = std::array<std::array<double, kNodiInterpolazione>, kPasso>;

const Pesi& PesiLagrange()
{
    static const Pesi pesi = [] {
        Pesi p{};
        for (int fase = 0; fase < kPasso; ++fase) {
            const double x = static_cast<double>(fase) / kPasso;
            for (int m = 0; m < kNodiInterpolazione; ++m) {
                double w = 1.0;
                for (int k = 0; k < kNodiInterpolazione; ++k)
                    if (k != m)
                        w *= (x - (k - kNodiPrima)) / static_cast<double>(m - k);
                p[static_cast<std::size_t>(fase)][static_cast<std::size_t>(m)] = w;
            }
        }
        return p;
    }();
    return pesi;
}

} // namespace

double Equazione_Precisa_::Delta_T(double y)
{
    const auto parabola = [](double anno) {
        const double u = (anno - 1820.0) / 100.0;
        return -20.0 + 32.0 * u * u;
    };
    if (y < -500.0 || y >= 2150.0)
        return parabola(y);
    if (y < 500.0) {
        const double u = y / 100.0;
        return 10583.6 +
               u * (-1014.41 +
                    u * (33.78311 + u * (-5.952053 + u * (-0.1798452 + u * (0.022174192 + u * 0.0090316521)))));
    }
    if (y < 1600.0) {
        const double u = (y - 1000.0) / 100.0;
        return 1574.2 + u * (-556.01 + u * (71.23472 +
                                            u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 + u * 0.0083572073)))));
    }
    if (y < 1700.0) {
        const double t = y - 1600.0;
        return 120.0 + t * (-0.9808 + t * (-0.01532 + t / 7129.0));
    }
    if (y < 1800.0) {
        const double t = y - 1700.0;
        return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000.0)));
    }
    if (y < 1860.0) {
        const double t = y - 1800.0;
        return 13.72 + t * (-0.332447 +
                            t * (0.0068612 +
                                 t * (0.0041116 + t * (-0.00037436 + t * (0.0000121272 +
                                                                          t * (-0.0000001699 + t * 0.000000000875))))));
    }
    if (y < 1900.0) {
        const double t = y - 1860.0;
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
    }
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0));
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0));
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    return parabola(y) - 0.5628 * (2150.0 - y);
}

double Equazione_Precisa_::Delta_T_Giorno(double giornoGiuliano)
{
    int anno = 0;
    int mese = 0;
    if (giornoGiuliano >= kRiformaGregoriana) {
        int giorno = 0;
        double frazione = 0.0;
        eraJd2cal(kZeroMjd, giornoGiuliano - kZeroMjd, &anno, &mese, &giorno, &frazione);
    } else {
        // Julian calendar (Meeus, Astronomical Algorithms, chapter 7).
        const double b = std::floor(giornoGiuliano + 0.5) + 1524.0;
        const double c = std::floor((b - 122.1) / 365.25);
        const double d = std::floor(365.25 * c);
        const double e = std::floor((b - d) / 30.6001);
        mese = static_cast<int>(e < 14.0 ? e - 1.0 : e - 13.0);
        anno = static_cast<int>(mese > 2 ? c - 4716.0 : c - 4715.0);
    }
    return Delta_T(anno + (mese - 0.5) / 12.0);
}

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

void Equazione_Precisa_::Giorni(double giornoGiulianoZero, std::size_t quanti, Scala scala, const double* serie,
                                double* precisa)
{
    if (quanti == 0)
        return;
    // The grid is anchored to the day numbers, not to the first day asked: its
    // nodes fall on the days whose number is a multiple of kPasso, so a day's
    // value is the same, bit for bit, whatever run contains it.
    const long long numero = std::llround(giornoGiulianoZero - 0.5);
    const std::size_t fase = static_cast<std::size_t>(((numero % kPasso) + kPasso) % kPasso);
    const double primoNodo = giornoGiulianoZero - static_cast<double>(fase);
    // Nodes from kNodiPrima steps before the first day to kNodiPrima + 1 after the last.
    const std::size_t nodi = (quanti - 1 + fase) / kPasso + kNodiInterpolazione;
    std::vector<Nodo> valori(nodi);
    for (std::size_t k = 0; k < nodi; ++k)
        valori[k] = CalcolaNodo(primoNodo + (static_cast<double>(k) - kNodiPrima) * static_cast<double>(kPasso), scala);
    const Pesi& pesi = PesiLagrange();
    for (std::size_t i = 0; i < quanti; ++i) {
        const std::size_t j = i + fase;
        const std::size_t primo = j / kPasso;
        const auto& w = pesi[j % kPasso];
        double scarto = 0.0;
        double lunare = 0.0;
        double ritardo = 0.0;
        for (std::size_t m = 0; m < static_cast<std::size_t>(kNodiInterpolazione); ++m) {
            scarto += w[m] * valori[primo + m].scarto;
            lunare += w[m] * valori[primo + m].lunare;
            ritardo += w[m] * valori[primo + m].ritardo;
        }
        const double tt = giornoGiulianoZero + static_cast<double>(i) + ritardo;
        const double elongazione = eraFad03((tt - ERFA_DJ00) / ERFA_DJC);
        precisa[i] = serie[i] + scarto + lunare * std::sin(elongazione);
    }
}
