// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/DataOra.h"

#include "base/Calendario.h"

#include <cmath>
#include <utility>

namespace {

// Writes an instant as text in two stages: it is split into a whole day and a second of that day,
// then each part is formatted and the two are joined. The public methods differ only in the layout
// and precision flags they pass.
constexpr double kSecondiGiorno = 86400.0;

// The day and the second of the day of an instant, rounded to a whole step
// of seconds (60: the minute).
std::pair<double, int> GiornoESecondo(TDateTime istante, int passo)
{
    const double passiGiorno = kSecondiGiorno / passo;
    // Rounding comes before the split so that it can carry into the next day: 10.99999 at step 60
    // gives 15840 minutes, hence day 11 at 00:00, not day 10 at 24:00.
    const double totale = std::round(istante * passiGiorno);
    // Floor keeps the second non-negative before day zero: -0.25 becomes day -1 at 18:00.
    const double giorno = std::floor(totale / passiGiorno);
    return {giorno, static_cast<int>(totale - giorno * passiGiorno) * passo};
}

// "hh:mm", or "hh:mm:ss".
QString Ore(int secondi, bool conSecondi)
{
    QString ore = QStringLiteral("%1:%2")
                      .arg(secondi / 3600, 2, 10, QLatin1Char('0'))
                      .arg(secondi / 60 % 60, 2, 10, QLatin1Char('0'));
    if (conSecondi)
        ore += QStringLiteral(":%1").arg(secondi % 60, 2, 10, QLatin1Char('0'));
    return ore;
}

QString Giorno(double giorno, bool iso)
{
    return iso ? Calendario::AQDate(giorno).toString(QStringLiteral("yyyy-MM-dd")) : Calendario::Formatta(giorno);
}

QString Scrivi(TDateTime istante, bool iso, bool conSecondi)
{
    const auto [giorno, secondi] = GiornoESecondo(istante, conSecondi ? 1 : 60);
    return Giorno(giorno, iso) + (iso ? QLatin1Char('T') : QLatin1Char(' ')) + Ore(secondi, conSecondi);
}

} // namespace

QString DataOra::Testo(TDateTime istante)
{
    return Scrivi(istante, false, false);
}

QString DataOra::Iso(TDateTime istante)
{
    return Scrivi(istante, true, false);
}

QString DataOra::TestoSecondi(TDateTime istante)
{
    return Scrivi(istante, false, true);
}

QString DataOra::IsoSecondi(TDateTime istante)
{
    return Scrivi(istante, true, true);
}
