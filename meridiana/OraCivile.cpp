// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/OraCivile.h"

#include "base/Calendario.h"

#include <QDate>

namespace {

// The last Sunday of a month.
QDate UltimaDomenica(int anno, int mese)
{
    QDate giorno(anno, mese, QDate(anno, mese, 1).daysInMonth());
    return giorno.addDays(-(giorno.dayOfWeek() % 7));
}

} // namespace

bool OraCivile::OraLegale(TDateTime giorno)
{
    const QDate data = Calendario::AQDate(giorno);
    return data >= UltimaDomenica(data.year(), 3) && data < UltimaDomenica(data.year(), 10);
}

double OraCivile::OraStandard(TDateTime giorno, int minutiOrologio, bool oraLegale)
{
    const double ora = minutiOrologio / 60.0;
    return oraLegale && OraLegale(giorno) ? ora - 1.0 : ora;
}
