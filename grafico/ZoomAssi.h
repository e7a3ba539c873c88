// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qcustomplot.h>

#include <utility>
#include <vector>

class QVariantAnimation;

// The zoom of a chart's two axes (days across, minutes up): a short animation
// to the ranges asked for, and the ranges before each zoom, the oldest first,
// to go back one level at a time. The ranges an animation is heading for are
// the ones the user sees.
class ZoomAssi : public QObject
{
    Q_OBJECT

public:
    explicit ZoomAssi(QCustomPlot* grafico);

    // Remembers the ranges on show, then animates to these.
    void Verso(const QCPRange& giorni, const QCPRange& minuti);
    // Back to the ranges before the last zoom, animated; false, with nothing
    // done, when that was the first level (the history is then empty).
    bool Indietro();
    bool HaPrecedente() const { return !storia.empty(); }
    // The ranges on show pushed on the history.
    void Ricorda();
    // Stops any animation and forgets the history.
    void Dimentica();
    // Stops an animation where it is.
    void Ferma();
    // Stops an animation with the minutes at its end, the days left to the caller.
    void FermaMinuti();
    // The days on show, or those an animation is heading for.
    QCPRange Giorni() const;
    // The minutes the same way.
    QCPRange Minuti() const;

signals:
    // An animation has reached its ranges.
    void Concluso();

private:
    void Anima(const QCPRange& giorni, const QCPRange& minuti);
    bool InCorso() const;

    QCustomPlot* grafico;
    QVariantAnimation* animazione;
    QCPRange giorniDa, giorniA, minutiDa, minutiA;
    std::vector<std::pair<QCPRange, QCPRange>> storia;
};
