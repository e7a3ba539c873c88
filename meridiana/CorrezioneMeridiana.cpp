// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/CorrezioneMeridiana.h"

#include "base/Calendario.h"
#include "equazione/MinutiSecondi.h"
#include "meridiana/SoleMeridiana.h"

#include <QDate>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace {

// Computes the minutes to add to a sundial's reading to get clock time, for one day or as a plaque
// of twelve months by six days. Parti splits a day into the correction without summer time and the
// summer time itself. Correzione adds the two, while TargaMedia averages the first over the cycle
// and keeps the extremes of the second. Both plaques are filled by Componi through a callback, and
// minutes stay unrounded until a cell is made.
constexpr double kMinutiPerGrado = 4.0;
constexpr double kGradiOra = 15.0;
constexpr double kMezzogiorno = 12.0;

} // namespace

namespace {

constexpr int kMinutiMezzogiorno = 12 * 60;

// The correction without summer time, and the summer time, of a day.
std::pair<double, double> Parti(TDateTime giorno, const CorrezioneMeridiana::Luogo& luogo)
{
    // Local mean noon of the dial, in Greenwich time.
    const double equazione = SoleMeridiana::Equazione(giorno, kMezzogiorno - luogo.longitudine / kGradiOra);
    const OraCivile::Scarto scarto = luogo.ora.AllOrologio(Calendario::AQDate(giorno), kMinutiMezzogiorno);
    // With the clock's meridian at 15 and the dial at longitude 12 the second term is 4 * 3 = 12
    // minutes.
    return {equazione + kMinutiPerGrado * (scarto.meridiano - luogo.longitudine), scarto.minutiEstivi};
}

} // namespace

double CorrezioneMeridiana::Correzione(TDateTime giorno, const Luogo& luogo)
{
    const auto [correzione, estate] = Parti(giorno, luogo);
    return correzione + estate;
}

int CorrezioneMeridiana::Arrotonda(double minuti)
{
    return static_cast<int>(std::lround(minuti));
}

namespace {

// Every cell of a plaque, each of a month and a day of the columns.
CorrezioneMeridiana::Targa Componi(const std::function<CorrezioneMeridiana::Cella(int mese, int giorno)>& cella)
{
    CorrezioneMeridiana::Targa targa{};
    // The columns stop at day 26, so every date exists in every month and in every year.
    for (int mese = 1; mese <= 12; ++mese)
        for (std::size_t colonna = 0; colonna < CorrezioneMeridiana::kGiorniTarga.size(); ++colonna)
            targa[static_cast<std::size_t>(mese - 1)][colonna] =
                cella(mese, CorrezioneMeridiana::kGiorniTarga[colonna]);
    return targa;
}

} // namespace

CorrezioneMeridiana::Targa CorrezioneMeridiana::TargaAnno(int anno, const Luogo& luogo)
{
    return Componi([&](int mese, int giorno) {
        return Cella{Arrotonda(Correzione(Calendario::DaQDate(QDate(anno, mese, giorno)), luogo)), std::nullopt};
    });
}

CorrezioneMeridiana::Targa CorrezioneMeridiana::TargaMedia(int anno, const Luogo& luogo)
{
    const int primo = SoleMeridiana::InizioCiclo(anno);
    return Componi([&](int mese, int giorno) {
        double somma = 0.0;
        // Starting from opposite infinities lets the first year set both extremes.
        double minima = std::numeric_limits<double>::infinity();
        double massima = -minima;
        for (int a = primo; a < primo + SoleMeridiana::kAnniCiclo; ++a) {
            const auto [correzione, estate] = Parti(Calendario::DaQDate(QDate(a, mese, giorno)), luogo);
            somma += correzione;
            minima = std::min(minima, estate);
            massima = std::max(massima, estate);
        }
        const double media = somma / SoleMeridiana::kAnniCiclo;
        // Rounding comes after the sum: a mean of 20.4 with summer time of 0 and 60 gives 20 and
        // 80. A day with the same summer time in the whole cycle gets one value, which includes
        // it.
        Cella cella{Arrotonda(media + minima), std::nullopt};
        if (massima != minima)
            cella.legale = Arrotonda(media + massima);
        return cella;
    });
}

QString CorrezioneMeridiana::Testo(const Cella& cella)
{
    const auto numero = [](int minuti) {
        return minuti == 0 ? QStringLiteral("0") : MinutiSecondi::Segno(minuti) + QString::number(std::abs(minuti));
    };
    return cella.legale ? numero(cella.minuti) + QLatin1Char('/') + numero(*cella.legale) : numero(cella.minuti);
}

bool CorrezioneMeridiana::ConDoppie(const Targa& targa)
{
    for (const auto& riga : targa)
        for (const Cella& cella : riga)
            if (cella.legale)
                return true;
    return false;
}

bool CorrezioneMeridiana::GradiValidi(double gradi)
{
    // A NaN fails both comparisons and is refused.
    return gradi >= -kLimiteGradi && gradi <= kLimiteGradi;
}
