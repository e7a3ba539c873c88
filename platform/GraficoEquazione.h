#pragma once

#include "platform/SerieQcp.h"

#include <qcustomplot.h>

#include <memory>

class QVariantAnimation;

// The equation-of-time chart: title, minutes from -20 to 20 against the days,
// the red, black and blue series, and the zoom by a rectangle dragged with the
// left button, undone only on request.
class GraficoEquazione : public QCustomPlot
{
    Q_OBJECT

public:
    static constexpr double kMinimoMinuti = -20.0;
    static constexpr double kMassimoMinuti = 20.0;

    explicit GraficoEquazione(QWidget* genitore = nullptr);
    ~GraficoEquazione() override;

    SerieQcp& Serie1() { return *serie[0]; }
    SerieQcp& Serie2() { return *serie[1]; }
    SerieQcp& Serie3() { return *serie[2]; }

    // Back to -20..20 minutes and the dates of all the data.
    void AnnullaZoom();
    bool Zoomato() const { return zoomato; }
    // Zooms the axes to the given ranges as a drag would, animated.
    void ZoomA(const QCPRange& giorni, const QCPRange& minuti);

    // What the tooltip says for a point of the widget: the date and the minutes
    // of each curve at that date; empty outside the plot or the data.
    QString TestoSuggerimento(const QPoint& punto) const;

signals:
    // Raised after every zoom the user makes.
    void Zoom();

protected:
    void mouseMoveEvent(QMouseEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    void DatiCambiati();
    void RiquadroScelto(const QRect& riquadro);
    void AdattaGiorni();

    std::unique_ptr<SerieQcp> serie[3];
    QVariantAnimation* animazione;
    QCPRange giorniDa, giorniA, minutiDa, minutiA;
    bool zoomato = false;
};
