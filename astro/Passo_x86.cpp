// SPDX-License-Identifier: GPL-3.0-or-later
// The sines, cosines and tangents of a pass two lanes at a time (SSE2, which
// every x86-64 has), and the pass built twice: for every x86-64 and for AVX2.
#include "astro/Passo_Giorni.h"

#include <sleef.h>

namespace Passo_Giorni {

namespace {

void Trigonometria(std::size_t pari, Passo& p)
{
    for (std::size_t i = 0; i < pari; i += 2) {
        const Sleef___m128d_2 l = Sleef_sincosd2_u10(_mm_load_pd(p.dueL + i));
        _mm_store_pd(p.seno2L + i, l.x);
        _mm_store_pd(p.coseno2L + i, l.y);
        const Sleef___m128d_2 m = Sleef_sincosd2_u10(_mm_load_pd(p.m + i));
        _mm_store_pd(p.senoM + i, m.x);
        _mm_store_pd(p.cosenoM + i, m.y);
        _mm_store_pd(p.tangente + i, Sleef_tand2_u10(_mm_load_pd(p.argomento + i)));
    }
}

// One binary for every x86-64: the pass is also built for AVX2 and taken at
// run time where the processor has it. The choice is an ordinary test, not
// an indirect function resolved while the program is being loaded, which
// the sanitizers' builds cannot run.
__attribute__((target("avx2"))) bool PassoAvx2(double giornoGiulianoZero, std::size_t quanti, Passo& passo,
                                               double* rossi, double* blu, double tangenteBlu)
{
    return UnPasso<Trigonometria>(giornoGiulianoZero, quanti, passo, rossi, blu, tangenteBlu);
}

bool PassoComune(double giornoGiulianoZero, std::size_t quanti, Passo& passo, double* rossi, double* blu,
                 double tangenteBlu)
{
    return UnPasso<Trigonometria>(giornoGiulianoZero, quanti, passo, rossi, blu, tangenteBlu);
}

} // namespace

bool Passa(double giornoGiulianoZero, std::size_t quanti, Passo& passo, double* rossi, double* blu, double tangenteBlu,
           bool migliori)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    const auto passa = avx2 && migliori ? PassoAvx2 : PassoComune;
    return passa(giornoGiulianoZero, quanti, passo, rossi, blu, tangenteBlu);
}

} // namespace Passo_Giorni
