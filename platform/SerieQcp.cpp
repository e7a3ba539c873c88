#include "SerieQcp.h"

#include "PagineGrandi.h"

#include <utility>

SerieQcp::SerieQcp(QCPGraph* grafico, std::function<void()> cambiati)
    : grafico(grafico), cambiati(std::move(cambiati))
{
}

void SerieQcp::Svuota()
{
    inArrivo = QVector<QCPGraphData>();
    grafico->data()->clear();
    cambiati();
}

void SerieQcp::Prepara(std::size_t puntiInArrivo)
{
    inArrivo.reserve(inArrivo.size() + static_cast<qsizetype>(puntiInArrivo));
    PagineGrandi::Chiedi(inArrivo.data(), static_cast<std::size_t>(inArrivo.capacity()) * sizeof(QCPGraphData));
}

void SerieQcp::Aggiungi(double x, double y, const QString&, TColor)
{
    inArrivo.append(QCPGraphData(x, y));
}

void SerieQcp::Concludi()
{
    if (inArrivo.isEmpty())
        return;
    // The walk appends in ascending days: an empty graph takes the block as it
    // is, without a copy; otherwise it is merged with the points already there.
    grafico->data()->add(inArrivo, true);
    inArrivo = QVector<QCPGraphData>();
    cambiati();
}
