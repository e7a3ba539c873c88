// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/CorrezioneMeridiana.h"

#include "base/Calendario.h"
#include "equazione/MinutiSecondi.h"
#include "meridiana/OraCivile.h"
#include "meridiana/SoleMeridiana.h"

#include <QDate>

#include <cmath>
#include <functional>

namespace {

constexpr double kMinutiPerGrado = 4.0;
constexpr double kGradiOra = 15.0;
constexpr double kMezzogiorno = 12.0;

} // namespace

double CorrezioneMeridiana::Correzione(TDateTime giorno, const Luogo& luogo)
{
    // Local mean noon of the dial, in Greenwich time.
    const double equazione = SoleMeridiana::Equazione(giorno, kMezzogiorno - luogo.longitudine / kGradiOra);
    const double estate = luogo.oraLegale && OraCivile::OraLegale(giorno) ? OraCivile::kMinutiOraLegale : 0.0;
    return equazione + kMinutiPerGrado * (luogo.meridiano - luogo.longitudine) + estate;
}

int CorrezioneMeridiana::Arrotonda(double minuti)
{
    return static_cast<int>(std::lround(minuti));
}

namespace {

// Every cell of a plaque, each the rounded minutes of a month and a day of the columns.
CorrezioneMeridiana::Targa Componi(const std::function<double(int mese, int giorno)>& minuti)
{
    CorrezioneMeridiana::Targa targa{};
    for (int mese = 1; mese <= 12; ++mese)
        for (std::size_t colonna = 0; colonna < CorrezioneMeridiana::kGiorniTarga.size(); ++colonna)
            targa[static_cast<std::size_t>(mese - 1)][colonna] =
                CorrezioneMeridiana::Arrotonda(minuti(mese, CorrezioneMeridiana::kGiorniTarga[colonna]));
    return targa;
}

} // namespace

CorrezioneMeridiana::Targa CorrezioneMeridiana::TargaAnno(int anno, const Luogo& luogo)
{
    return Componi(
        [&](int mese, int giorno) { return Correzione(Calendario::DaQDate(QDate(anno, mese, giorno)), luogo); });
}

CorrezioneMeridiana::Targa CorrezioneMeridiana::TargaMedia(int anno, const Luogo& luogo)
{
    const int primo = SoleMeridiana::InizioCiclo(anno);
    Luogo senzaOraLegale = luogo;
    senzaOraLegale.oraLegale = false;
    return Componi([&](int mese, int giorno) {
        double somma = 0.0;
        for (int a = primo; a < primo + SoleMeridiana::kAnniCiclo; ++a)
            somma += Correzione(Calendario::DaQDate(QDate(a, mese, giorno)), senzaOraLegale);
        const bool estate = luogo.oraLegale && OraCivile::OraLegale(Calendario::DaQDate(QDate(anno, mese, giorno)));
        return somma / SoleMeridiana::kAnniCiclo + (estate ? OraCivile::kMinutiOraLegale : 0.0);
    });
}

QString CorrezioneMeridiana::Cella(int minuti)
{
    if (minuti == 0)
        return QStringLiteral("0");
    return MinutiSecondi::Segno(minuti) + QString::number(std::abs(minuti));
}

bool CorrezioneMeridiana::GradiValidi(double gradi)
{
    return gradi >= -kLimiteGradi && gradi <= kLimiteGradi;
}
