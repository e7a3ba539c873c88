#pragma once

#include "SerieGrafico.h"

#include <qcustomplot.h>

#include <functional>

// A chart series on a QCustomPlot graph. Points appended during a run are
// gathered and handed to the graph in one piece when the run ends, so that a
// run over millions of days neither shifts the graph's data point by point nor
// repaints meanwhile.
class SerieQcp : public SerieGrafico
{
public:
    SerieQcp(QCPGraph* grafico, std::function<void()> cambiati);

    void Svuota() override;
    void Prepara(std::size_t puntiInArrivo) override;
    void Aggiungi(double x, double y, const QString& etichetta, TColor colore) override;
    void Concludi() override;

    QCPGraph* Grafico() const { return grafico; }

private:
    QCPGraph* grafico;
    std::function<void()> cambiati;
    QVector<QCPGraphData> inArrivo;
};
