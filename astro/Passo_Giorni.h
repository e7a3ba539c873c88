// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pass of Equazione_Giorni_: its arrays, the elements and the equations of
// its days. The sines, cosines and tangents of a pass and the choice of the
// pass's build belong to the processor: Passo_x86.cpp (SSE2 lanes, and AVX2
// loops where the processor has them) or Passo_Portabile.cpp (any
// processor), one of the two chosen by the build. Internal to astro/.

#include "astro/Elementi_Solari.h"
#include "astro/Julian_Day_.h"

#include <cmath>
#include <cstddef>

namespace Passo_Giorni {

namespace ES = Elementi_Solari;

// Days of one pass: the pass's arrays (about 20 kB) stay in the first-level
// cache between its three steps. Even, as the vectorised calls take two lanes.
constexpr std::size_t kGiorniPasso = 256;

// Where the series is well conditioned: with tan(eps/2) and e at most these,
// the series is at most about 1.8 radians, a difference in the last bit of a
// sine moves the minutes by well under 1e-12, and the degrees of the series
// need no reduction. Beyond (a typed obliquity above 90 degrees, or days far
// outside the calendar) the terms in y^2 make any such difference as large as
// they like, and Coordinate_Solari_ computes the days itself.
constexpr double kTangenteMassima = 1.0;
constexpr double kEccentricitaMassima = 0.05;

// The loops over the days are inlined into each of the two builds of a pass.
#define EQT_IN_LINEA inline __attribute__((always_inline))

struct Passo
{
    alignas(16) double dueL[kGiorniPasso];
    alignas(16) double m[kGiorniPasso];
    alignas(16) double e[kGiorniPasso];
    alignas(16) double argomento[kGiorniPasso];
    alignas(16) double seno2L[kGiorniPasso];
    alignas(16) double coseno2L[kGiorniPasso];
    alignas(16) double senoM[kGiorniPasso];
    alignas(16) double cosenoM[kGiorniPasso];
    alignas(16) double tangente[kGiorniPasso];
};

// The elements of the days of a pass, every step as Coordinate_Solari_ rounds
// it; L and M come out of Longitudine_Media and Anomalia_Media reduced already.
EQT_IN_LINEA void Elementi(double giornoGiulianoZero, std::size_t pari, Passo& p)
{
    // A pass's index fits an int, whose conversion to double vectorises.
    const int giorni = static_cast<int>(pari);
    for (int i = 0; i < giorni; ++i) {
        const double t = Julian_Day_::Secoli_Da(giornoGiulianoZero + static_cast<double>(i));
        p.dueL[i] = 2 * ES::Ridotto_Radianti(ES::Longitudine_Media(t));
        p.m[i] = ES::Ridotto_Radianti(ES::Anomalia_Media(t));
        p.e[i] = ES::Eccentricita(t);
        p.argomento[i] = ES::Argomento_Tangente(ES::Obliquita(t));
    }
}

// The equations of the pass, sin 4L = 2 sin 2L cos 2L and sin 2M = 2 sin M cos M.
// False when a day lies outside the well-conditioned range: the pass's values
// are then not to be kept. (A day that is no number is not caught here: its
// equation is no number either, as Coordinate_Solari_'s would be.)
template <bool conBlu>
EQT_IN_LINEA bool Equazioni(std::size_t quanti, const Passo& p, double* rossi, double* blu, double tangenteBlu)
{
    int fuori = 0;
    for (std::size_t i = 0; i < quanti; ++i) {
        fuori |= static_cast<int>(std::fabs(p.tangente[i]) > kTangenteMassima) |
                 static_cast<int>(std::fabs(p.e[i]) > kEccentricitaMassima);
        const double seno4L = 2 * p.seno2L[i] * p.coseno2L[i];
        const double seno2M = 2 * p.senoM[i] * p.cosenoM[i];
        rossi[i] = ES::Minuti_Entro_Un_Giro(
            ES::Equazione(p.seno2L[i], p.coseno2L[i], p.senoM[i], seno4L, seno2M, p.e[i], p.tangente[i]));
        if constexpr (conBlu)
            blu[i] = ES::Minuti_Entro_Un_Giro(
                ES::Equazione(p.seno2L[i], p.coseno2L[i], p.senoM[i], seno4L, seno2M, p.e[i], tangenteBlu));
    }
    return fuori == 0;
}

// One pass: its days' elements, their sines, cosines and tangents (by the
// processor's Trigonometria), their equations. False when the pass's values
// are not to be kept.
template <void (*Trigonometria)(std::size_t pari, Passo& p)>
EQT_IN_LINEA bool UnPasso(double giornoGiulianoZero, std::size_t quanti, Passo& passo, double* rossi, double* blu,
                          double tangenteBlu)
{
    // An odd last day gets a neighbour of its own, computed and dropped.
    const std::size_t pari = (quanti + 1) & ~std::size_t{1};
    Elementi(giornoGiulianoZero, pari, passo);
    Trigonometria(pari, passo);
    return blu ? Equazioni<true>(quanti, passo, rossi, blu, tangenteBlu)
               : Equazioni<false>(quanti, passo, rossi, nullptr, 0.0);
}

// The days giornoGiulianoZero + i, i < quanti <= kGiorniPasso, into rossi and,
// when given, blu; migliori takes the processor's best instructions, else
// those every processor of the architecture has. False when the pass's values
// are not to be kept.
bool Passa(double giornoGiulianoZero, std::size_t quanti, Passo& passo, double* rossi, double* blu, double tangenteBlu,
           bool migliori);

} // namespace Passo_Giorni
