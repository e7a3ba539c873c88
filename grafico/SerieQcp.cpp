// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico/SerieQcp.h"

#include "base/PagineGrandi.h"

#include <algorithm>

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
    Riassumi();
    cambiati();
}

void SerieQcp::Scegli(double giorniPerPixel)
{
    const bool riassunta = giorniPerPixel >= 2.0 * kPuntiBlocco && !riassunto->data()->isEmpty();
    grafico->setVisible(!riassunta);
    riassunto->setVisible(riassunta);
}

// The lowest and the highest point of each block, in the order of their days.
void SerieQcp::Riassumi()
{
    const auto dati = grafico->data();
    const int totale = dati->size();
    QVector<QCPGraphData> punti;
    punti.reserve(2 * (totale / kPuntiBlocco + 1));
    const QCPGraphData* primo = totale > 0 ? &*dati->constBegin() : nullptr;
    for (int inizio = 0; inizio < totale; inizio += kPuntiBlocco) {
        const QCPGraphData* blocco = primo + inizio;
        const int lunghezza = std::min(kPuntiBlocco, totale - inizio);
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
