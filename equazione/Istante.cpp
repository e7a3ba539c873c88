// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/Istante.h"

#include "astro/Julian_Day_.h"
#include "base/Calendario.h"

#include <cstdint>

namespace {

constexpr double kGiorniSecolo = 36525.0;

} // namespace

double Istante::GiornoGiuliano(TDateTime giorno)
{
    // The day before the reform is decoded as Julian, so it reaches Julian_Day_ as 1582-10-04 and
    // not as the Gregorian 1582-10-14.
    const DataCivile data = giorno < Calendario::kRiformaGregoriana ? Calendario::DecodificaGiuliana(giorno)
                                                                    : Calendario::Decodifica(giorno);
    Julian_Day_ giornoGiuliano;
    giornoGiuliano.Imposta_Data(static_cast<int16_t>(data.anno), static_cast<uint16_t>(data.mese),
                                static_cast<uint16_t>(data.giorno), 0, 0);
    return giornoGiuliano.Giorno_Giuliano_Zero();
}

double Istante::Secoli(TDateTime giorno)
{
    return Julian_Day_::Secoli_Da(GiornoGiuliano(giorno));
}

double Istante::Secoli(TDateTime giorno, double frazione)
{
    // The fraction is in days: 0.5 adds 0.5 / 36525, about 0.0000137 centuries, without going
    // through the calendar again.
    return Secoli(giorno) + frazione / kGiorniSecolo;
}
