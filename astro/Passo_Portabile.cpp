// SPDX-License-Identifier: GPL-3.0-or-later
// The sines, cosines and tangents of a pass one day at a time, with SLEEF's
// scalar functions (the same 1-ulp bound as its vector ones), for any
// processor; the compiler vectorises what it can of the rest.
#include "astro/Passo_Giorni.h"

#include <sleef.h>

namespace Passo_Giorni {

namespace {

void Trigonometria(std::size_t pari, Passo& p)
{
    for (std::size_t i = 0; i < pari; ++i) {
        const Sleef_double2 l = Sleef_sincos_u10(p.dueL[i]);
        p.seno2L[i] = l.x;
        p.coseno2L[i] = l.y;
        const Sleef_double2 m = Sleef_sincos_u10(p.m[i]);
        p.senoM[i] = m.x;
        p.cosenoM[i] = m.y;
        p.tangente[i] = Sleef_tan_u10(p.argomento[i]);
    }
}

} // namespace

bool Passa(double giornoGiulianoZero, std::size_t quanti, Passo& passo, double* rossi, double* blu, double tangenteBlu,
           bool)
{
    return UnPasso<Trigonometria>(giornoGiulianoZero, quanti, passo, rossi, blu, tangenteBlu);
}

} // namespace Passo_Giorni
