// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico/StilePresentazione.h"

#include "base/Calendario.h"
#include "base/Mesi.h"
#include "grafico/GraficoPagina.h"
#include "grafico/TickerDate.h"

#include <QDate>

#include <cmath>

namespace {

// Dresses a chart for presentation for as long as a StilePresentazione object lives: white
// background, larger text, thicker lines and, on short date axes, month names. The constructor
// reads each setting, changes it at once and adds to ripristini a step that sets back the value it
// read; the destructor runs those steps from the last to the first. Grande scales whichever size
// the font was given in, points or pixels, as Qt reports the other as -1.
QFont Grande(QFont font)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * StilePresentazione::kScala);
    else if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * StilePresentazione::kScala)));
    return font;
}

QPen Grossa(QPen penna)
{
    // Widths below 1 count as 1 before scaling; a pen of width 0, which Qt draws one pixel wide,
    // would otherwise stay at 0 and not thicken.
    penna.setWidthF(std::max(1.0, penna.widthF()) * StilePresentazione::kScala);
    return penna;
}

// The first days of the months within a span of days, named.
QSharedPointer<QCPAxisTickerText> TaccheMesi(const QCPRange& giorni)
{
    QSharedPointer<QCPAxisTickerText> mesi(new QCPAxisTickerText);
    QDate primo = Calendario::AQDate(std::ceil(giorni.lower));
    // Back to the first of the month, which may lie before the range, hence the test in the loop.
    // From 15 March to 10 June the walk starts at 1 March, skips it, and marks 1 April, 1 May and
    // 1 June.
    primo = QDate(primo.year(), primo.month(), 1);
    for (QDate mese = primo; Calendario::DaQDate(mese) <= giorni.upper; mese = mese.addMonths(1))
        if (Calendario::DaQDate(mese) >= giorni.lower)
            mesi->addTick(Calendario::DaQDate(mese), Mesi::Breve(mese.month()));
    return mesi;
}

} // namespace

StilePresentazione::StilePresentazione(GraficoPagina& grafico) : grafico(grafico)
{
    const QBrush sfondo = grafico.Sfondo();
    grafico.setBackground(QBrush(Qt::white));
    ripristini.push_back([&grafico, sfondo] { grafico.setBackground(sfondo); });
    for (QCPAxis* asse : grafico.axisRect()->axes()) {
        const QFont etichetta = asse->labelFont(), tacche = asse->tickLabelFont();
        const QPen base = asse->basePen(), tacca = asse->tickPen();
        asse->setLabelFont(Grande(etichetta));
        asse->setTickLabelFont(Grande(tacche));
        asse->setBasePen(Grossa(base));
        asse->setTickPen(Grossa(tacca));
        ripristini.push_back([asse, etichetta, tacche, base, tacca] {
            asse->setLabelFont(etichetta);
            asse->setTickLabelFont(tacche);
            asse->setBasePen(base);
            asse->setTickPen(tacca);
        });
        // A date axis within a year names its months.
        const auto ticker = asse->ticker();
        // 366 days let a whole leap year through; a longer range, or an axis without a date
        // ticker, keeps its own ticks.
        if (ticker.dynamicCast<TickerDate>() && asse->range().size() <= 366.0) {
            asse->setTicker(TaccheMesi(asse->range()));
            // The captured shared pointer keeps the date ticker alive while the axis holds the
            // month one.
            ripristini.push_back([asse, ticker] { asse->setTicker(ticker); });
        }
    }
    for (int i = 0; i < grafico.plotLayout()->elementCount(); ++i)
        if (auto* testo = qobject_cast<QCPTextElement*>(grafico.plotLayout()->elementAt(i))) {
            const QFont font = testo->font();
            testo->setFont(Grande(font));
            ripristini.push_back([testo, font] { testo->setFont(font); });
        }
    const QFont legenda = grafico.legend->font();
    grafico.legend->setFont(Grande(legenda));
    for (int i = 0; i < grafico.legend->itemCount(); ++i) {
        // A legend laid out in lines has empty cells after its last entry.
        QCPAbstractLegendItem* voce = grafico.legend->item(i);
        if (!voce)
            continue;
        const QFont font = voce->font();
        voce->setFont(Grande(font));
        ripristini.push_back([voce, font] { voce->setFont(font); });
    }
    ripristini.push_back([&grafico, legenda] { grafico.legend->setFont(legenda); });
    for (int i = 0; i < grafico.plottableCount(); ++i) {
        // Hidden curves are thickened too, since visibility is not looked at.
        QCPAbstractPlottable* curva = grafico.plottable(i);
        const QPen penna = curva->pen();
        curva->setPen(Grossa(penna));
        ripristini.push_back([curva, penna] { curva->setPen(penna); });
    }
    for (int i = 0; i < grafico.itemCount(); ++i)
        if (auto* testo = qobject_cast<QCPItemText*>(grafico.item(i))) {
            // Only text items are enlarged; other items keep their pens.
            const QFont font = testo->font();
            testo->setFont(Grande(font));
            ripristini.push_back([testo, font] { testo->setFont(font); });
        }
}

// The steps hold plain pointers to axes, texts and curves, so the chart must outlive this object
// and none of those may be removed meanwhile.
StilePresentazione::~StilePresentazione()
{
    for (auto ripristina = ripristini.rbegin(); ripristina != ripristini.rend(); ++ripristina)
        (*ripristina)();
}
