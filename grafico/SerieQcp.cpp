// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico/SerieQcp.h"

#include "base/PagineGrandi.h"

#include <algorithm>
#include <vector>

#include <utility>

SerieQcp::SerieQcp(QCPGraph* grafico, QCPGraph* riassunto, std::function<void()> cambiati)
    : grafico(grafico), riassunto(riassunto), cambiati(std::move(cambiati))
{
    riassunto->setVisible(false);
    // The summary is drawn only where a pixel spans weeks: its polyline is a
    // band of vertical strokes, which smoothing cannot improve but makes the
    // repaint of a zoom frame more than twice as slow.
    riassunto->setAntialiased(false);
}

void SerieQcp::Svuota()
{
    // Clearing would keep the containers' memory; a run that follows would
    // then hold the old points' room and the new points at once.
    inArrivo = QVector<QCPGraphData>();
    grafico->data()->set(QVector<QCPGraphData>(), true);
    riassunto->data()->set(QVector<QCPGraphData>(), true);
    cambiati();
}

void SerieQcp::Prepara(std::size_t puntiInArrivo)
{
    inArrivo.reserve(inArrivo.size() + static_cast<qsizetype>(puntiInArrivo));
    PagineGrandi::Chiedi(inArrivo.data(), static_cast<std::size_t>(inArrivo.capacity()) * sizeof(QCPGraphData));
}

void SerieQcp::Aggiungi(TDateTime primo, const double* minuti, std::size_t quanti)
{
    for (std::size_t i = 0; i < quanti; ++i)
        inArrivo.append(QCPGraphData(primo + static_cast<double>(i), minuti ? minuti[i] : 0.0));
}

void SerieQcp::Concludi()
{
    if (inArrivo.isEmpty())
        return;
    // The walk appends in ascending days: an empty graph takes the block as it
    // is, without a copy; otherwise it is merged with the points already there.
    grafico->data()->add(inArrivo, true);
    inArrivo = QVector<QCPGraphData>();
    Riassumi(kPuntiBlocco);
    cambiati();
}

void SerieQcp::Scegli(double giorniPerPixel)
{
    const bool riassunta = giorniPerPixel >= 2.0 * kPuntiBlocco && !riassunto->data()->isEmpty();
    // Blocks of about half a pixel column, so that a column takes a few
    // points whatever the interval: a block of 32 days would give a column of
    // millennia a hundred points, and a dashed pen through them all costs
    // seconds.
    if (riassunta) {
        int blocco = kPuntiBlocco;
        while (2.0 * 2 * blocco <= giorniPerPixel)
            blocco *= 2;
        if (blocco != puntiBlocco)
            Riassumi(blocco);
        // The summary zigzags between each block's lowest and highest point:
        // dashed, that line is hundreds of thousands of dashes, seconds to
        // draw, and reads as a solid band all the same. The legend keeps the
        // curve's own pen.
        // One pixel wide too: Qt's fast path for thin lines; the zigzag,
        // half a column a step, fills the band as a thick pen would.
        QPen penna = grafico->pen();
        penna.setStyle(Qt::SolidLine);
        penna.setWidthF(1.0);
        riassunto->setPen(penna);
    }
    grafico->setVisible(!riassunta);
    riassunto->setVisible(riassunta);
}

// The lowest and the highest point of each block, in the order of their days.
void SerieQcp::Riassumi(int puntiPerBlocco)
{
    puntiBlocco = puntiPerBlocco;
    const auto dati = grafico->data();
    const int totale = dati->size();
    QVector<QCPGraphData> punti;
    punti.reserve(2 * (totale / puntiPerBlocco + 1));
    const QCPGraphData* primo = totale > 0 ? &*dati->constBegin() : nullptr;
    for (int inizio = 0; inizio < totale; inizio += puntiPerBlocco) {
        const QCPGraphData* blocco = primo + inizio;
        const int lunghezza = std::min(puntiPerBlocco, totale - inizio);
        int minimo = 0;
        int massimo = 0;
        for (int i = 1; i < lunghezza; ++i) {
            if (blocco[i].value < blocco[minimo].value)
                minimo = i;
            if (blocco[i].value > blocco[massimo].value)
                massimo = i;
        }
        punti.append(blocco[std::min(minimo, massimo)]);
        if (minimo != massimo)
            punti.append(blocco[std::max(minimo, massimo)]);
    }
    riassunto->data()->set(punti, true);
}

void SerieQcp::Riversa(const SerieQcp& rossa, const SerieQcp* blu, const SerieQcp* precisa, DestinazioneGiorni& verso)
{
    const auto rossi = rossa.grafico->data();
    std::size_t giorni = static_cast<std::size_t>(rossi->size());
    for (const SerieQcp* altra : {blu, precisa})
        if (altra)
            giorni = std::min(giorni, static_cast<std::size_t>(altra->grafico->dataCount()));
    verso.Inizia(giorni, blu != nullptr);
    constexpr std::size_t kGiorniBlocco = 1 << 16;
    std::vector<double> bloccoRossi;
    std::vector<double> bloccoBlu;
    std::vector<double> bloccoVerde;
    // The values of a block of one series, or nothing when it is not handed on.
    const auto copia = [](const SerieQcp* serie, std::size_t primo, std::size_t quanti,
                          std::vector<double>& blocco) -> const double* {
        if (!serie)
            return nullptr;
        blocco.resize(quanti);
        const auto d = serie->grafico->data()->constBegin() + static_cast<int>(primo);
        for (std::size_t i = 0; i < quanti; ++i)
            blocco[i] = d[static_cast<int>(i)].value;
        return blocco.data();
    };
    for (std::size_t primo = 0; primo < giorni; primo += kGiorniBlocco) {
        const std::size_t quanti = std::min(kGiorniBlocco, giorni - primo);
        const double* r = copia(&rossa, primo, quanti, bloccoRossi);
        const double* b = copia(blu, primo, quanti, bloccoBlu);
        const double* v = copia(precisa, primo, quanti, bloccoVerde);
        verso.Ricevi({(rossi->constBegin() + static_cast<int>(primo))->key, quanti, r, b, v});
    }
    verso.Concludi();
}
