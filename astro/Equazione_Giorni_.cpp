// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Equazione_Giorni_.h"

#include "astro/Coordinate_Solari_.h"
#include "astro/Elementi_Solari.h"
#include "astro/Julian_Day_.h"
#include "astro/Passo_Giorni.h"
#include "astro/Trigonometria.h"

#include <algorithm>
#include <cmath>

namespace {

namespace ES = Elementi_Solari;
using Passo_Giorni::kGiorniPasso;
using Passo_Giorni::kTangenteMassima;

// The reference path, one day at a time.
void GiornoPerGiorno(double giornoGiulianoZero, std::size_t quanti, double* rossi, double* blu, double obliquita)
{
    Coordinate_Solari_ sole(0.0);
    for (std::size_t i = 0; i < quanti; ++i) {
        sole.Calcola(Julian_Day_::Secoli_Da(giornoGiulianoZero + static_cast<double>(i)));
        rossi[i] = sole.Equazione_Minuti();
        // The equation with the obliquity of date must already be in rossi: the next call puts the
        // typed obliquity's equation in its place, read by the same getter.
        if (blu) {
            sole.Equazione_Con_Obliquita(obliquita);
            blu[i] = sole.Equazione_Minuti();
        }
    }
}

} // namespace

// Both arrays need room for quanti values; zero days write nothing, and with blu null the
// obliquity is ignored.
void Equazione_Giorni_::Calcola(double giornoGiulianoZero, std::size_t quanti, double* rossi, double* blu,
                                double obliquita, Equazione_Giorni_::Istruzioni istruzioni)
{
    // The typed obliquity's tangent is the one Coordinate_Solari_ takes.
    const double tangenteBlu = blu ? Trigonometria::Tangente(ES::Argomento_Tangente(obliquita)) : 0.0;
    // One typed tangent serves every day, so the whole run leaves the passes here: 100 degrees
    // gives tan 50 = 1.19, above 1. The negated test also catches a tangent that is no number.
    if (blu && !(std::fabs(tangenteBlu) <= kTangenteMassima)) {
        GiornoPerGiorno(giornoGiulianoZero, quanti, rossi, blu, obliquita);
        return;
    }
    Passo_Giorni::Passo passo;
    for (std::size_t primo = 0; primo < quanti; primo += kGiorniPasso) {
        // The last pass may be short: 600 days run as 256, 256 and 88.
        const std::size_t n = std::min(kGiorniPasso, quanti - primo);
        const double giorno = giornoGiulianoZero + static_cast<double>(primo);
        double* const passoBlu = blu ? blu + primo : nullptr;
        // A refused pass may already have filled its slots; the fallback overwrites just these n
        // days, and later passes still try the fast path.
        if (!Passo_Giorni::Passa(giorno, n, passo, rossi + primo, passoBlu, tangenteBlu,
                                 istruzioni == Istruzioni::Migliori))
            GiornoPerGiorno(giorno, n, rossi + primo, passoBlu, obliquita);
    }
}
