// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"
#include "equazione/CorsaGrafico.h"

#include <qcustomplot.h>

#include <cstddef>
#include <functional>

// A chart series on a QCustomPlot graph, one point a day. Points appended
// during a run are gathered and handed to the graph in one piece when the run
// ends, so that a
// run over millions of days neither shifts the graph's data point by point nor
// repaints meanwhile.
//
// Beside the graph with every point the series keeps a summary graph, with the
// lowest and the highest point of every block of kPuntiBlocco points. Where one
// pixel spans several blocks the summary draws the same envelope from a
// fraction of the points, so that a chart of millennia repaints at once.
class SerieQcp
{
public:
    static constexpr int kPuntiBlocco = 32;

    // How the summary draws a curve whose years are a few pixels wide.
    enum class Sintesi {
        // A band filled by zigzagging between each block's lowest and highest
        // point: the whole calendar of the equation is a red band.
        Banda,
        // Two lines in the curve's own pen through the highest and the lowest
        // value of the year around each block: curves side by side stay
        // apart by colour and line style where their bands would cover one
        // another, and only the outlines are drawn.
        Inviluppo,
    };

    // grafico holds every point, riassunto the summary; cambiati is told of
    // every change. With Sintesi::Inviluppo riassunto is the upper line, and
    // the series adds the lower one to the same axes.
    SerieQcp(QCPGraph* grafico, QCPGraph* riassunto, std::function<void()> cambiati, Sintesi sintesi = Sintesi::Banda);

    void Svuota();
    // So many points are about to be appended: room for them is made at once.
    void Prepara(std::size_t puntiInArrivo);
    // The days primo, primo + 1, ... with the given minutes, or with 0 when
    // minuti is null; shown at Concludi.
    void Aggiungi(TDateTime primo, const double* minuti, std::size_t quanti);
    void Concludi();

    // Draws every point while a pixel spans fewer than two blocks' worth of
    // days, the summary beyond, its blocks grown (doubling from kPuntiBlocco)
    // to about half a pixel column for a band, a column for an envelope.
    void Scegli(double giorniPerPixel);

    // The days of a red curve handed to a destination a block at a time, as
    // the run hands them, with the blue and the precise curve's values when
    // given: as many days as every series given holds.
    static void Riversa(const SerieQcp& rossa, const SerieQcp* blu, const SerieQcp* precisa, DestinazioneGiorni& verso);

    // Every point of the series.
    QCPGraph* Grafico() const { return grafico; }
    QCPGraph* Riassunto() const { return riassunto; }
    // The envelope's lower line, or null for a band.
    QCPGraph* RiassuntoSotto() const { return sotto; }

private:
    void Riassumi(int puntiPerBlocco);

    QCPGraph* grafico;
    QCPGraph* riassunto;
    QCPGraph* sotto = nullptr;
    std::function<void()> cambiati;
    QVector<QCPGraphData> inArrivo;
    // The days of a block of the summary now.
    int puntiBlocco = kPuntiBlocco;
};
