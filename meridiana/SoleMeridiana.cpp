// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/SoleMeridiana.h"

#include "astro/Coordinate_Solari_.h"
#include "astro/Declinazione_Sole_.h"
#include "equazione/Istante.h"

#include <algorithm>

namespace {

constexpr double kOreGiorno = 24.0;

} // namespace

SoleMeridiana::Sole SoleMeridiana::AllOra(TDateTime giorno, double oreGreenwich)
{
    // Both values are taken at this one instant: 18 hours go in as 18 / 24 = 0.75 of a day.
    const double secoli = Istante::Secoli(giorno, oreGreenwich / kOreGiorno);
    return {Declinazione_Sole_::Gradi(secoli), Coordinate_Solari_(secoli).Equazione_Minuti()};
}

double SoleMeridiana::Equazione(TDateTime giorno, double oreGreenwich)
{
    return Coordinate_Solari_(Istante::Secoli(giorno, oreGreenwich / kOreGiorno)).Equazione_Minuti();
}

int SoleMeridiana::InizioCiclo(int anno)
{
    // 2026 gives 2026 - 2 = 2024. For the years 1 to 3 the subtraction leaves 0, which the maximum
    // lifts to 1.
    return std::max(1, anno - anno % kAnniCiclo);
}
