// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Equazione_Precisa_.h"

#include "astro/Coordinate_Solari_.h"
#include "astro/Delta_T_.h"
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
    return {giornoGiuliano, giornoGiuliano + Delta_T_::Giorno(giornoGiuliano) / kSecondiGiorno};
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
    // IAU 2006 precession, as the full chain's: IAU 2000's parts from it by
    // half a minute of the equation at the calendar's ends.
    double nutazioneLongitudine = 0.0;
    double nutazioneObliquita = 0.0;
    eraNut00b(kZeroMjd, istante.tt - kZeroMjd, &nutazioneLongitudine, &nutazioneObliquita);
    double obliquitaMedia = 0.0;
    double bias[3][3], precessione[3][3], biasPrecessione[3][3], nutazione[3][3], matrice[3][3];
    eraPn06(kZeroMjd, istante.tt - kZeroMjd, nutazioneLongitudine, nutazioneObliquita, &obliquitaMedia, bias,
            precessione, biasPrecessione, nutazione, matrice);
    double declinazione = 0.0;
    const double equazione =
        Equazione(direzione, distanza, baricentro[1], matrice, istante.ut1, istante.tt, &declinazione);
    const double serie = Coordinate_Solari_(Julian_Day_::Secoli_Da(giornoGiuliano)).Equazione_Minuti();
    // d(alpha) = cos(eps) / cos^2(delta) d(lambda), at the distance of the day.
    const double coseno = std::cos(declinazione);
    return {equazione * kMinutiRadiante - serie,
            kSpostamentoLunare / distanza * std::cos(obliquitaMedia) / (coseno * coseno) * kMinutiRadiante,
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
