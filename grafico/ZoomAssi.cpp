// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico/ZoomAssi.h"

#include <QVariantAnimation>

namespace {

constexpr int kDurataZoomMs = 180;

QCPRange Interpola(const QCPRange& da, const QCPRange& a, double t)
{
    return QCPRange(da.lower + (a.lower - da.lower) * t, da.upper + (a.upper - da.upper) * t);
}

} // namespace

ZoomAssi::ZoomAssi(QCustomPlot* grafico) : QObject(grafico), grafico(grafico), animazione(new QVariantAnimation(this))
{
    animazione->setDuration(kDurataZoomMs);
    animazione->setStartValue(0.0);
    animazione->setEndValue(1.0);
    animazione->setEasingCurve(QEasingCurve::OutCubic);
    connect(animazione, &QVariantAnimation::valueChanged, this, [this](const QVariant& valore) {
        const double t = valore.toDouble();
        this->grafico->xAxis->setRange(Interpola(giorniDa, giorniA, t));
        this->grafico->yAxis->setRange(Interpola(minutiDa, minutiA, t));
        this->grafico->replot(QCustomPlot::rpQueuedReplot);
    });
    connect(animazione, &QVariantAnimation::finished, this, [this] {
        this->grafico->xAxis->setRange(giorniA);
        this->grafico->yAxis->setRange(minutiA);
        this->grafico->replot(QCustomPlot::rpQueuedReplot);
        emit Concluso();
    });
}

bool ZoomAssi::InCorso() const
{
    return animazione->state() == QAbstractAnimation::Running;
}

void ZoomAssi::Anima(const QCPRange& giorni, const QCPRange& minuti)
{
    animazione->stop();
    giorniDa = grafico->xAxis->range();
    minutiDa = grafico->yAxis->range();
    giorniA = giorni;
    minutiA = minuti;
    animazione->start();
}

void ZoomAssi::Verso(const QCPRange& giorni, const QCPRange& minuti)
{
    Ricorda();
    Anima(giorni, minuti);
}

bool ZoomAssi::Indietro()
{
    if (storia.empty())
        return false;
    const auto [giorni, minuti] = storia.back();
    storia.pop_back();
    if (storia.empty())
        return false;
    Anima(giorni, minuti);
    return true;
}

void ZoomAssi::Ricorda()
{
    const bool inCorso = InCorso();
    storia.emplace_back(inCorso ? giorniA : grafico->xAxis->range(), inCorso ? minutiA : grafico->yAxis->range());
}

void ZoomAssi::Dimentica()
{
    animazione->stop();
    storia.clear();
}

void ZoomAssi::Ferma()
{
    animazione->stop();
}

void ZoomAssi::FermaMinuti()
{
    if (!InCorso())
        return;
    animazione->stop();
    grafico->yAxis->setRange(minutiA);
}

QCPRange ZoomAssi::Giorni() const
{
    return InCorso() ? giorniA : grafico->xAxis->range();
}

QCPRange ZoomAssi::Minuti() const
{
    return InCorso() ? minutiA : grafico->yAxis->range();
}
