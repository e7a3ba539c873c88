/*
 * Builds the chart and decides what its axes show. New data reach DatiCambiati, which fits the day
 * axis unless a zoom holds it. A dragged rectangle goes through RiquadroScelto to ZoomA, which
 * stores the start and target ranges and starts the one animation that moves both axes and ends
 * with the Zoom signal. AnnullaZoom stops that animation and fits the data again. Before every
 * replot each series is told how many days a pixel covers.
 */
#include "platform/GraficoEquazione.h"

#include "platform/Calendario.h"
#include "platform/Caratteri.h"
#include "platform/TickerDate.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QVariantAnimation>

#include <cmath>

namespace {

constexpr int kDurataZoomMs = 180;
// A rectangle narrower or lower than this is a click, not a zoom.
constexpr int kRiquadroMinimo = 4;

// Mixes each end by itself: halfway (t = 0.5) from -20..20 to 0..10 is -10..15.
QCPRange Interpola(const QCPRange& da, const QCPRange& a, double t)
{
    return QCPRange(da.lower + (a.lower - da.lower) * t, da.upper + (a.upper - da.upper) * t);
}

void ImpostaAsse(QCPAxis* asse, const QString& titolo)
{
    asse->setLabel(titolo);
    asse->setLabelFont(Caratteri::Titolo(16, true));
    asse->setLabelColor(Qt::black);
    asse->setTickLabelFont(Caratteri::Interfaccia());
    asse->setBasePen(QPen(Qt::black, 1));
    asse->setTickLengthIn(1);
    asse->setSubTickLengthIn(1);
    asse->grid()->setPen(QPen(QColor(140, 140, 140), 0, Qt::SolidLine));
}

} // namespace

GraficoEquazione::GraficoEquazione(QWidget* genitore) : QCustomPlot(genitore), animazione(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("Chart1"));

    // The new row pushes the plot area down and leaves row 0 free for the title.
    plotLayout()->insertRow(0);
    auto* titolo = new QCPTextElement(this, QStringLiteral("Grafico Equazione del Tempo"), Caratteri::Titolo(16, true));
    titolo->setTextColor(Qt::blue);
    plotLayout()->addElement(0, 0, titolo);
    legend->setVisible(false);
    plotLayout()->setMargins(QMargins(5, 5, 5, 5));

    // The background fades from white at the centre out to silver.
    QRadialGradient sfondo(0.5, 0.5, 0.75);
    // In object mode the centre and radius are fractions of the painted area, so the gradient
    // follows the size of the widget.
    sfondo.setCoordinateMode(QGradient::ObjectMode);
    sfondo.setColorAt(0.0, Qt::white);
    sfondo.setColorAt(1.0, QColor(0xC0, 0xC0, 0xC0));
    setBackground(QBrush(sfondo));
    axisRect()->setBackground(Qt::NoBrush);

    ImpostaAsse(yAxis, QStringLiteral("Minuti"));
    yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TickerMinuti));
    yAxis->setRange(kMinimoMinuti, kMassimoMinuti);
    yAxis->grid()->setSubGridVisible(true);
    yAxis->grid()->setSubGridPen(QPen(QColor(140, 140, 140), 0, Qt::DotLine));

    ImpostaAsse(xAxis, QStringLiteral("Giorni"));
    xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TickerDate));
    xAxis->setTickLabelRotation(-90);

    const QColor colori[] = {Qt::red, Qt::black, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        // Each series owns a pair of graphs with the same name, pen and axes, so either can stand
        // for the curve.
        QCPGraph* grafici[2];
        for (QCPGraph*& grafico : grafici) {
            grafico = addGraph(xAxis, yAxis);
            grafico->setName(QStringLiteral("Series%1").arg(i + 1));
            grafico->setPen(QPen(colori[i], 2));
            grafico->setLineStyle(QCPGraph::lsLine);
        }
        serie[i] = std::make_unique<SerieQcp>(grafici[0], grafici[1], [this] { DatiCambiati(); });
    }
    // Done at every replot because a zoom, new data or a resize changes the scale: 3650 days over
    // 730 pixels are 5 days a pixel. The maximum avoids dividing by zero while the plot area has
    // no width.
    connect(this, &QCustomPlot::beforeReplot, this, [this] {
        const double giorniPerPixel = xAxis->range().size() / std::max(1, axisRect()->width());
        for (const auto& s : serie)
            s->Scegli(giorniPerPixel);
    });

    // Lines two pixels wide drawn as one polyline: a curve over centuries has
    // thousands of segments in every pixel column.
    setPlottingHint(QCP::phFastPolylines, true);

    // In custom mode the library draws the rectangle and reports it but leaves the axes alone, so
    // that the zoom can be animated here.
    setSelectionRectMode(QCP::srmCustom);
    selectionRect()->setPen(QPen(Qt::black, 1, Qt::DashLine));
    connect(selectionRect(), &QCPSelectionRect::accepted, this,
            [this](const QRect& riquadro, QMouseEvent*) { RiquadroScelto(riquadro); });

    animazione->setDuration(kDurataZoomMs);
    animazione->setStartValue(0.0);
    animazione->setEndValue(1.0);
    animazione->setEasingCurve(QEasingCurve::OutCubic);
    connect(animazione, &QVariantAnimation::valueChanged, this, [this](const QVariant& valore) {
        const double t = valore.toDouble();
        xAxis->setRange(Interpola(giorniDa, giorniA, t));
        yAxis->setRange(Interpola(minutiDa, minutiA, t));
        replot(rpQueuedReplot);
    });
    // Reached only when the animation runs to its end, not when it is stopped halfway. The targets
    // are set as they are, free of the rounding of the interpolation.
    connect(animazione, &QVariantAnimation::finished, this, [this] {
        xAxis->setRange(giorniA);
        yAxis->setRange(minutiA);
        replot(rpQueuedReplot);
        emit Zoom();
    });
    setMouseTracking(true);
}

GraficoEquazione::~GraficoEquazione() = default;

void GraficoEquazione::AnnullaZoom()
{
    // Stopped first, or its next step would put the zoom's ranges back over those set here.
    animazione->stop();
    zoomato = false;
    yAxis->setRange(kMinimoMinuti, kMassimoMinuti);
    AdattaGiorni();
    replot(rpQueuedReplot);
}

void GraficoEquazione::ZoomA(const QCPRange& giorni, const QCPRange& minuti)
{
    animazione->stop();
    // Set before the animation starts, so that data arriving while it runs do not refit the day
    // axis.
    zoomato = true;
    // The start is whatever the axes show now, so a zoom asked for during another goes on from
    // there without a jump.
    giorniDa = xAxis->range();
    minutiDa = yAxis->range();
    giorniA = giorni;
    minutiA = minuti;
    animazione->start();
}

void GraficoEquazione::RiquadroScelto(const QRect& riquadro)
{
    // A drag to the left or upwards gives negative sizes; normalized, it passes the size test like
    // the others. A rectangle 3 pixels wide is dropped however tall it is.
    const QRect r = riquadro.normalized();
    if (r.width() < kRiquadroMinimo || r.height() < kRiquadroMinimo)
        return;
    const QCPRange giorni(xAxis->pixelToCoord(r.left()), xAxis->pixelToCoord(r.right()));
    // Pixels grow downwards and minutes upwards, so the bottom edge gives the lower end.
    const QCPRange minuti(yAxis->pixelToCoord(r.bottom()), yAxis->pixelToCoord(r.top()));
    ZoomA(giorni, minuti);
}

// While zoomed the ranges stay as the user chose them, whatever new points come.
void GraficoEquazione::DatiCambiati()
{
    // A lone point draws no line: it gets a dot of its own instead.
    for (const auto& s : serie) {
        const bool solo = s->Grafico()->data()->size() == 1;
        // The default style has no dot, so the dot goes away once a second point arrives.
        s->Grafico()->setScatterStyle(solo ? QCPScatterStyle(QCPScatterStyle::ssDisc, 6) : QCPScatterStyle());
    }
    if (!zoomato)
        AdattaGiorni();
    // Queued, so that several changes in a row end in one redraw.
    replot(rpQueuedReplot);
}

// Fits the day axis to the union of the series' dates: 10..20 and 15..40 give 10..40. With no data
// at all the axis keeps its range.
void GraficoEquazione::AdattaGiorni()
{
    bool trovato = false;
    QCPRange giorni;
    for (const auto& s : serie) {
        bool trovatoQui = false;
        const QCPRange r = s->Grafico()->getKeyRange(trovatoQui);
        // An empty series has no range to give and must not stretch the union.
        if (!trovatoQui)
            continue;
        giorni = trovato ? QCPRange(std::min(giorni.lower, r.lower), std::max(giorni.upper, r.upper)) : r;
        trovato = true;
    }
    if (!trovato)
        return;
    // A single day still gets a day on each side, so that its point shows.
    if (giorni.upper - giorni.lower < 1.0)
        giorni = QCPRange(giorni.lower - 1.0, giorni.upper + 1.0);
    xAxis->setRange(giorni);
}

QString GraficoEquazione::TestoSuggerimento(const QPoint& punto) const
{
    if (!axisRect()->rect().contains(punto))
        return {};
    // The pointer falls between days, so the nearest whole one is looked up: 100.4 becomes 100.
    const double giorno = std::round(xAxis->pixelToCoord(punto.x()));
    const QLocale locale;
    QStringList righe;
    const QString nomi[] = {QStringLiteral("Equazione del tempo"), QStringLiteral("Linea dello zero"),
                            QStringLiteral("Obliquità selezionata")};
    for (int i = 0; i < 3; ++i) {
        const auto dati = serie[i]->Grafico()->data();
        // Without the expanded range this is the first point at or after the day, not the one
        // before it.
        const auto it = dati->findBegin(giorno, false);
        // Only a point on that very day counts; a curve without one is left out rather than given
        // a neighbour's value.
        if (it == dati->constEnd() || it->key != giorno)
            continue;
        righe << QStringLiteral("%1: %2 min").arg(nomi[i], locale.toString(it->value, 'f', 2));
    }
    if (righe.isEmpty())
        return {};
    // The date goes on top last, once at least one curve is known to have a line.
    righe.prepend(Calendario::Formatta(giorno, locale));
    return righe.join(QLatin1Char('\n'));
}

void GraficoEquazione::mouseMoveEvent(QMouseEvent* evento)
{
    QCustomPlot::mouseMoveEvent(evento);
    // A tooltip left open would cover the rectangle being dragged.
    if (evento->buttons() != Qt::NoButton)
        QToolTip::hideText();
}

bool GraficoEquazione::event(QEvent* evento)
{
    if (evento->type() == QEvent::ToolTip) {
        auto* aiuto = static_cast<QHelpEvent*>(evento);
        const QString testo = TestoSuggerimento(aiuto->pos());
        if (testo.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(aiuto->globalPos(), testo, this);
        // The event is dealt with whether or not there was text, so the base class does not see
        // it.
        return true;
    }
    return QCustomPlot::event(evento);
}
