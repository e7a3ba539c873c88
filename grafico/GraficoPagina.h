// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qcustomplot.h>

#include <QSize>

// A chart that can be saved, copied and printed as a page (EsportaGrafico).
class GraficoPagina : public QCustomPlot
{
    Q_OBJECT

public:
    using QCustomPlot::QCustomPlot;

    // The chart as it is saved, copied and printed (true) or as on screen
    // (false): a legend of its curves; nothing that follows the pointer.
    virtual void AspettoPagina(bool pagina) = 0;

    // Lays the chart out at the given size and picks what each curve draws at
    // that size; the chart keeps its own size. For drawing it elsewhere
    // (toPainter).
    virtual void PreparaDisegno(QSize dimensioni) = 0;

protected:
    // The look every chart of the program shares: the blue title above the
    // plot, the background fading to silver, the legend's font, ground and
    // place (top right). Returns the title.
    QCPTextElement* Allestisci(const QString& titolo);
    // An axis titled in bold, black, with the grid's grey lines.
    static void ImpostaAsse(QCPAxis* asse, const QString& titolo);
};
