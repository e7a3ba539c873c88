// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/FiguraMeridiana.h"

#include "base/Mesi.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

std::string Tradotto(const char* testo, const char* disambiguazione = nullptr)
{
    return FiguraMeridiana::tr(testo, disambiguazione).toStdString();
}

// Ticks and circles in proportion to the figure, so that they read at any size.
constexpr double kTaccaMese = 0.025;
constexpr double kTaccaGiorno = 0.012;
constexpr double kMargine = 0.05;

using Punto = FiguraMeridiana::Punto;

// A short segment across the curve at day i: perpendicular to the line
// through its neighbours.
FiguraMeridiana::Segno Tacca(const std::vector<MeridianaMedia::Giorno>& giorni, std::size_t i, double lunghezza)
{
    const auto& qui = *giorni[i].punto;
    const auto vicino = [&](std::size_t j) { return giorni[j].punto ? *giorni[j].punto : qui; };
    const auto prima = vicino(i > 0 ? i - 1 : i);
    const auto dopo = vicino(i + 1 < giorni.size() ? i + 1 : i);
    double dx = dopo.x - prima.x;
    double dy = dopo.y - prima.y;
    const double norma = std::hypot(dx, dy);
    if (norma > 0.0) {
        dx /= norma;
        dy /= norma;
    } else {
        dx = 1.0;
        dy = 0.0;
    }
    const double nx = -dy * lunghezza / 2;
    const double ny = dx * lunghezza / 2;
    FiguraMeridiana::Segno segno{{qui.x - nx, qui.y - ny}, {qui.x + nx, qui.y + ny}, {}, {}};
    segno.posizioneEtichetta = {qui.x + 2.2 * nx, qui.y + 2.2 * ny};
    return segno;
}

} // namespace

FiguraMeridiana FiguraMeridiana::Calcola(const MeridianaMedia::Luogo& luogo, int anno, bool annoMedio,
                                         const std::vector<int>& minutiOrologio)
{
    FiguraMeridiana figura;
    figura.luogo = luogo;
    figura.anno = anno;
    figura.annoMedio = annoMedio;
    Punto minimo{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    Punto massimo{-minimo.x, -minimo.y};
    const auto includi = [&](Punto p) {
        minimo = {std::min(minimo.x, p.x), std::min(minimo.y, p.y)};
        massimo = {std::max(massimo.x, p.x), std::max(massimo.y, p.y)};
    };
    for (const int minuti : minutiOrologio) {
        Curva curva;
        curva.minutiOrologio = minuti;
        curva.giorni = MeridianaMedia::Curva(luogo, anno, annoMedio, minuti);
        for (std::size_t i = 0; i < curva.giorni.size(); ++i) {
            const auto& g = curva.giorni[i];
            // A piece ends where the Sun leaves the surface or the clock
            // changes between standard and summer time.
            const auto& prima = curva.giorni[i > 0 ? i - 1 : 0];
            const bool nuovo = i == 0 || !prima.punto || g.oraStandard != prima.oraStandard;
            if (!g.punto)
                continue;
            if (nuovo || curva.tratti.empty())
                curva.tratti.emplace_back();
            curva.tratti.back().push_back({g.punto->x, g.punto->y});
            includi({g.punto->x, g.punto->y});
        }
        figura.curve.push_back(std::move(curva));
    }
    if (!std::isfinite(minimo.x)) {
        minimo = {-luogo.altezza, -luogo.altezza};
        massimo = {luogo.altezza, luogo.altezza};
    }
    // The meridian line across the whole height of the curves.
    const double xMeridiana = MeridianaMedia::XMeridiana(luogo);
    figura.meridianaDa = {xMeridiana, minimo.y};
    figura.meridianaA = {xMeridiana, massimo.y};
    includi(figura.meridianaDa);
    includi(figura.meridianaA);
    const double lato = std::max(massimo.x - minimo.x, massimo.y - minimo.y);

    for (Curva& curva : figura.curve) {
        const auto& giorni = curva.giorni;
        for (std::size_t i = 0; i < giorni.size(); ++i) {
            if (!giorni[i].punto)
                continue;
            const int giorno = giorni[i].giorno;
            if (giorno == 1 || giorno == 11 || giorno == 21) {
                Segno segno = Tacca(giorni, i, lato * (giorno == 1 ? kTaccaMese : kTaccaGiorno));
                if (giorno == 1)
                    segno.etichetta = Mesi::Iniziale(giorni[i].mese).toStdString();
                curva.segni.push_back(segno);
            }
            // Solstices where the declination turns, equinoxes where it changes sign.
            if (i > 0 && i + 1 < giorni.size()) {
                const double prima = giorni[i - 1].sole.declinazione;
                const double qui = giorni[i].sole.declinazione;
                const double dopo = giorni[i + 1].sole.declinazione;
                if ((qui > prima && qui >= dopo) || (qui < prima && qui <= dopo))
                    curva.stagioni.push_back(
                        {{giorni[i].punto->x, giorni[i].punto->y}, Tradotto(QT_TR_NOOP("solstizio"))});
                else if ((qui >= 0.0) != (dopo >= 0.0) && std::fabs(qui) <= std::fabs(dopo))
                    curva.stagioni.push_back(
                        {{giorni[i].punto->x, giorni[i].punto->y}, Tradotto(QT_TR_NOOP("equinozio"))});
                else if ((prima >= 0.0) != (qui >= 0.0) && std::fabs(qui) < std::fabs(prima))
                    curva.stagioni.push_back(
                        {{giorni[i].punto->x, giorni[i].punto->y}, Tradotto(QT_TR_NOOP("equinozio"))});
            }
        }
    }
    figura.minimo = {minimo.x - kMargine * lato, minimo.y - kMargine * lato};
    figura.massimo = {massimo.x + kMargine * lato, massimo.y + kMargine * lato};
    return figura;
}

bool FiguraMeridiana::Vuota() const
{
    return std::all_of(curve.begin(), curve.end(), [](const Curva& c) { return c.tratti.empty(); });
}

unsigned FiguraMeridiana::ColoreCurva(std::size_t c)
{
    static constexpr unsigned kColori[] = {0xd00000, 0x0040c0, 0x008000, 0xa000a0, 0xc06000, 0x006080};
    return kColori[c % std::size(kColori)];
}
