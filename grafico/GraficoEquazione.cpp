// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico/GraficoEquazione.h"

#include "base/Calendario.h"
#include "equazione/MinutiSecondi.h"
#include "grafico/TickerDate.h"
#include "interfaccia/Caratteri.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDurataZoomMs = 180;
// A rectangle narrower or lower than this is a click, not a zoom.
constexpr int kRiquadroMinimo = 4;
// One notch of the wheel shows this share of the days shown before.
constexpr double kFattoreRotella = 0.8;
constexpr double kGradiTacca = 120.0;
// Wheel turns closer together than this make one zoom level.
constexpr qint64 kPausaRotellaMs = 1000;
// Never closer in than one day across the chart.
constexpr double kGiorniMinimi = 1.0;
// Extrema are marked while the chart shows at most ten years.
constexpr double kGiorniMarcatori = 3652.5;
// An event is shown with about a month on each side.
constexpr double kGiorniAttornoEvento = 30.0;
// How near the pointer must be to a marker, in pixels, for the tooltip to name it.
constexpr double kVicinanzaMarcatore = 8.0;
// Above and below a flat curve (a lone day) when the minutes are fitted.
constexpr double kMarginePiatto = 0.05;
// The name of a series' graphs on screen: Series1 red, Series2 the zero line, Series3 blue.
QString NomeSerie(int indice)
{
    return QStringLiteral("Series%1").arg(indice + 1);
}

// The precise curve's colour; drawn one pixel wide, so that the red curve it
// follows within seconds shows on both sides of it.
const QColor kVerdePrecisa(0, 150, 0);

// What a page adds between the axis and its dates.
constexpr int kMargineEtichettePagina = 10;

QCPRange Interpola(const QCPRange& da, const QCPRange& a, double t)
{
    return QCPRange(da.lower + (a.lower - da.lower) * t, da.upper + (a.upper - da.upper) * t);
}

} // namespace

GraficoEquazione::GraficoEquazione(QWidget* genitore) : GraficoPagina(genitore), animazione(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("Chart1"));

    Allestisci(tr("Grafico Equazione del Tempo"));
    // Shown on pages only (AspettoPagina).
    legend->setVisible(false);

    ImpostaAsse(yAxis, tr("Minuti"));
    yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TickerMinuti));
    yAxis->setRange(kMinimoMinuti, kMassimoMinuti);
    yAxis->grid()->setSubGridVisible(true);
    yAxis->grid()->setSubGridPen(QPen(QColor(140, 140, 140), 0, Qt::DotLine));

    ImpostaAsse(xAxis, tr("Giorni"));
    xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TickerDate));
    xAxis->setTickLabelRotation(-90);
    spazioEtichette = xAxis->tickLabelPadding();

    const QColor colori[] = {Qt::red, Qt::black, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        QCPGraph* grafici[2];
        for (QCPGraph*& grafico : grafici) {
            grafico = addGraph(xAxis, yAxis);
            grafico->setName(NomeSerie(i));
            grafico->setPen(QPen(colori[i], 2));
            grafico->setLineStyle(QCPGraph::lsLine);
        }
        serie[i] = std::make_unique<SerieQcp>(grafici[0], grafici[1], [this] { DatiCambiati(); });
    }
    connect(this, &QCustomPlot::beforeReplot, this, [this] { ScegliDettaglio(); });

    // Lines two pixels wide drawn as one polyline: a curve over centuries has
    // thousands of segments in every pixel column.
    setPlottingHint(QCP::phFastPolylines, true);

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
    connect(animazione, &QVariantAnimation::finished, this, [this] {
        xAxis->setRange(giorniA);
        yAxis->setRange(minutiA);
        replot(rpQueuedReplot);
        emit Zoom();
    });
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);

    // The circles that mark the hovered day on the red and the blue curve.
    for (int i : {0, 2}) {
        punti[i] = new QCPItemTracer(this);
        punti[i]->setInterpolating(false);
        punti[i]->setStyle(QCPItemTracer::tsCircle);
        punti[i]->setSize(9);
        punti[i]->setPen(QPen(colori[i], 2));
        punti[i]->setBrush(Qt::white);
        punti[i]->setVisible(false);
    }
    ImpostaObliquita(0.0);
    ImpostaPrecisa(Equazione_Precisa_::Scala::UT);

    marcatori = addGraph(xAxis, yAxis);
    marcatori->setName(tr("Estremi"));
    marcatori->setLineStyle(QCPGraph::lsNone);
    marcatori->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(Qt::darkRed, 1.5), Qt::yellow, 9));
    marcatori->setVisible(false);
    scelto = addGraph(xAxis, yAxis);
    scelto->setName(tr("Evento"));
    scelto->setLineStyle(QCPGraph::lsNone);
    scelto->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(0, 130, 0), 2.5), Qt::NoBrush, 14));

    // The precise curve, after the others so that their graphs keep their places.
    QCPGraph* verdi[2];
    for (QCPGraph*& grafico : verdi) {
        grafico = addGraph(xAxis, yAxis);
        grafico->setName(NomeSerie(3));
        grafico->setPen(QPen(kVerdePrecisa, 1));
        grafico->setLineStyle(QCPGraph::lsLine);
    }
    serie[3] = std::make_unique<SerieQcp>(verdi[0], verdi[1], [this] { DatiCambiati(); });
}

GraficoEquazione::~GraficoEquazione() = default;

void GraficoEquazione::ScegliDettaglio()
{
    const double giorniPerPixel = xAxis->range().size() / std::max(1, axisRect()->width());
    for (const auto& s : serie)
        s->Scegli(giorniPerPixel);
    AggiornaMarcatori();
}

std::optional<TDateTime> GraficoEquazione::PrimoGiorno() const
{
    const auto dati = serie[0]->Grafico()->data();
    if (dati->isEmpty())
        return std::nullopt;
    return dati->constBegin()->key;
}

bool GraficoEquazione::ConBlu() const
{
    return serie[2]->Grafico()->dataCount() > 0;
}

bool GraficoEquazione::ConPrecisa() const
{
    return serie[3]->Grafico()->dataCount() > 0;
}

void GraficoEquazione::SvuotaCurve()
{
    for (const auto& s : serie)
        s->Svuota();
}

std::vector<double> GraficoEquazione::Valori(int indiceSerie) const
{
    const auto dati = serie[indiceSerie]->Grafico()->data();
    std::vector<double> valori;
    valori.reserve(static_cast<std::size_t>(dati->size()));
    for (auto it = dati->constBegin(); it != dati->constEnd(); ++it)
        valori.push_back(it->value);
    return valori;
}

void GraficoEquazione::PuntiCorsa::Inizia(std::size_t giorni, bool conBlu)
{
    for (int i = 0; i < 4; ++i) {
        grafico.serie[i]->Svuota();
        if (i < 2 || (i == 2 && conBlu))
            grafico.serie[i]->Prepara(giorni);
    }
}

void GraficoEquazione::PuntiCorsa::Ricevi(const BloccoGiorni& blocco)
{
    grafico.serie[0]->Aggiungi(blocco.primoGiorno, blocco.rossi, blocco.quanti);
    grafico.serie[1]->Aggiungi(blocco.primoGiorno, nullptr, blocco.quanti);
    if (blocco.blu)
        grafico.serie[2]->Aggiungi(blocco.primoGiorno, blocco.blu, blocco.quanti);
    if (blocco.precisa)
        grafico.serie[3]->Aggiungi(blocco.primoGiorno, blocco.precisa, blocco.quanti);
}

void GraficoEquazione::PuntiCorsa::Concludi()
{
    for (const auto& s : grafico.serie)
        s->Concludi();
}

void GraficoEquazione::Riversa(DestinazioneGiorni& verso, bool conBlu, bool conPrecisa) const
{
    const auto rossi = serie[0]->Grafico()->data();
    const auto blu = serie[2]->Grafico()->data();
    const auto verdi = serie[3]->Grafico()->data();
    std::size_t giorni = static_cast<std::size_t>(conBlu ? std::min(rossi->size(), blu->size()) : rossi->size());
    if (conPrecisa)
        giorni = std::min(giorni, static_cast<std::size_t>(verdi->size()));
    verso.Inizia(giorni, conBlu);
    constexpr std::size_t kGiorniBlocco = 1 << 16;
    std::vector<double> bloccoRossi;
    std::vector<double> bloccoBlu;
    std::vector<double> bloccoVerde;
    // The values of a block of one series, or nothing when it is not handed on.
    const auto copia = [](const auto& dati, bool serve, std::size_t primo, std::size_t quanti,
                          std::vector<double>& blocco) -> const double* {
        if (!serve)
            return nullptr;
        blocco.resize(quanti);
        const auto d = dati->constBegin() + static_cast<int>(primo);
        for (std::size_t i = 0; i < quanti; ++i)
            blocco[i] = d[static_cast<int>(i)].value;
        return blocco.data();
    };
    for (std::size_t primo = 0; primo < giorni; primo += kGiorniBlocco) {
        const std::size_t quanti = std::min(kGiorniBlocco, giorni - primo);
        const double* r = copia(rossi, true, primo, quanti, bloccoRossi);
        const double* b = copia(blu, conBlu, primo, quanti, bloccoBlu);
        const double* v = copia(verdi, conPrecisa, primo, quanti, bloccoVerde);
        verso.Ricevi({(rossi->constBegin() + static_cast<int>(primo))->key, quanti, r, b, v});
    }
    verso.Concludi();
}

bool GraficoEquazione::MarcatoriVisibili() const
{
    return marcatori->visible();
}

// Ten years or less on the chart: the red curve's maxima and minima carry a
// marker, found for what is shown (and a little around it) when it is shown.
void GraficoEquazione::AggiornaMarcatori()
{
    const QCPRange giorni = xAxis->range();
    const auto dati = serie[0]->Grafico()->data();
    const bool vicino = giorni.size() <= kGiorniMarcatori && !dati->isEmpty();
    marcatori->setVisible(vicino);
    if (!vicino)
        return;
    if (estremiValidi && giorni.lower >= estremiGiorni.lower && giorni.upper <= estremiGiorni.upper)
        return;
    estremiGiorni = QCPRange(giorni.lower - giorni.size(), giorni.upper + giorni.size());
    auto da = dati->findBegin(estremiGiorni.lower);
    const auto a = dati->findEnd(estremiGiorni.upper);
    std::vector<double> valori;
    const double primo = da != dati->constEnd() ? da->key : 0.0;
    for (; da != a; ++da)
        valori.push_back(da->value);
    estremi.clear();
    QVector<double> chiavi;
    QVector<double> minuti;
    for (const auto& e : EventiEquazione::DaValori(primo, valori, std::nullopt)) {
        if (e.tipo == EventiEquazione::Tipo::Zero)
            continue;
        estremi.push_back(e);
        chiavi.append(e.istante);
        minuti.append(e.minuti);
    }
    marcatori->setData(chiavi, minuti, true);
    estremiValidi = true;
}

void GraficoEquazione::MostraEvento(const EventiEquazione::Evento& evento)
{
    scelto->setData({evento.istante}, {evento.minuti}, true);
    ZoomA(QCPRange(evento.istante - kGiorniAttornoEvento, evento.istante + kGiorniAttornoEvento),
          QCPRange(kMinimoMinuti, kMassimoMinuti));
}

void GraficoEquazione::AspettoPagina(bool pagina)
{
    legend->clearItems();
    for (int i = 0; i < 4; ++i)
        serie[i]->Grafico()->setName(NomeSerie(i));
    if (pagina) {
        NascondiPunti();
        sceltoSulloSchermo = scelto->visible();
        scelto->setVisible(false);
        // The red curve and the blue one when drawn; not the zero line.
        QCPGraph* rossa = serie[0]->Grafico();
        rossa->setName(tr("Equazione del tempo"));
        rossa->addToLegend();
        QCPGraph* blu = serie[2]->Grafico();
        if (blu->dataCount() > 0) {
            blu->setName(nomeObliquita);
            blu->addToLegend();
        }
        QCPGraph* verde = serie[3]->Grafico();
        if (verde->dataCount() > 0) {
            verde->setName(nomePrecisa);
            verde->addToLegend();
        }
    } else {
        scelto->setVisible(sceltoSulloSchermo);
    }
    legend->setVisible(pagina);
    // The dates stand upright and run up from their foot: set in a wider font
    // by another program (an SVG where the chart's fonts are missing), they
    // grow towards the axis. A page leaves them that room.
    xAxis->setTickLabelPadding(spazioEtichette + (pagina ? kMargineEtichettePagina : 0));
}

void GraficoEquazione::AnnullaZoom()
{
    animazione->stop();
    zoomato = false;
    storia.clear();
    yAxis->setRange(kMinimoMinuti, kMassimoMinuti);
    AdattaGiorni();
    replot(rpQueuedReplot);
}

void GraficoEquazione::ZoomA(const QCPRange& giorni, const QCPRange& minuti)
{
    animazione->stop();
    RicordaZoom();
    ultimaRotella.invalidate();
    zoomato = true;
    giorniDa = xAxis->range();
    minutiDa = yAxis->range();
    giorniA = giorni;
    minutiA = minuti;
    animazione->start();
}

// The ranges an animation is heading for are the ones the user sees.
void GraficoEquazione::RicordaZoom()
{
    const bool inCorso = animazione->state() == QAbstractAnimation::Running;
    storia.emplace_back(inCorso ? giorniA : xAxis->range(), inCorso ? minutiA : yAxis->range());
}

void GraficoEquazione::ZoomGiorni(double giorno, double fattore)
{
    QCPRange tutti;
    if (!GiorniDeiDati(tutti))
        return;
    const QCPRange ora = animazione->state() == QAbstractAnimation::Running ? giorniA : xAxis->range();
    // The day under the pointer stays under it.
    const double quota = ora.size() > 0.0 ? (giorno - ora.lower) / ora.size() : 0.5;
    double ampiezza = std::min(std::max(ora.size() * fattore, kGiorniMinimi), tutti.size());
    double inizio = giorno - quota * ampiezza;
    inizio = std::min(std::max(inizio, tutti.lower), tutti.upper - ampiezza);
    const QCPRange giorni(inizio, inizio + ampiezza);
    if (std::fabs(giorni.lower - ora.lower) < 1e-9 && std::fabs(giorni.upper - ora.upper) < 1e-9)
        return;
    if (!ultimaRotella.isValid() || ultimaRotella.elapsed() > kPausaRotellaMs)
        RicordaZoom();
    ultimaRotella.restart();
    if (animazione->state() == QAbstractAnimation::Running) {
        animazione->stop();
        yAxis->setRange(minutiA);
    }
    zoomato = true;
    xAxis->setRange(giorni);
    replot(rpQueuedReplot);
    emit Zoom();
}

bool GraficoEquazione::ZoomPrecedente()
{
    if (storia.empty())
        return false;
    const auto [giorni, minuti] = storia.back();
    storia.pop_back();
    ultimaRotella.invalidate();
    if (storia.empty()) {
        AnnullaZoom();
        return false;
    }
    animazione->stop();
    giorniDa = xAxis->range();
    minutiDa = yAxis->range();
    giorniA = giorni;
    minutiA = minuti;
    animazione->start();
    return true;
}

void GraficoEquazione::ImpostaPrecisa(Equazione_Precisa_::Scala scala)
{
    nomePrecisa = scala == Equazione_Precisa_::Scala::UT ? tr("precisa, UT") : tr("precisa, TT");
}

void GraficoEquazione::ImpostaObliquita(double gradi)
{
    nomeObliquita = tr("Obliquità %1°").arg(QLocale().toString(gradi));
}

void GraficoEquazione::RiquadroScelto(const QRect& riquadro)
{
    const QRect r = riquadro.normalized();
    if (r.width() < kRiquadroMinimo || r.height() < kRiquadroMinimo)
        return;
    const QCPRange giorni(xAxis->pixelToCoord(r.left()), xAxis->pixelToCoord(r.right()));
    const QCPRange minuti(yAxis->pixelToCoord(r.bottom()), yAxis->pixelToCoord(r.top()));
    ZoomA(giorni, minuti);
}

// While zoomed the ranges stay as the user chose them, whatever new points come.
void GraficoEquazione::DatiCambiati()
{
    for (QCPItemTracer* p : punti)
        if (p) {
            p->setVisible(false);
            p->setGraph(nullptr);
        }
    estremiValidi = false;
    if (scelto)
        scelto->data()->clear();
    // A lone point draws no line: it gets a dot of its own instead.
    for (const auto& s : serie) {
        const bool solo = s->Grafico()->data()->size() == 1;
        s->Grafico()->setScatterStyle(solo ? QCPScatterStyle(QCPScatterStyle::ssDisc, 6) : QCPScatterStyle());
    }
    if (!zoomato) {
        AdattaGiorni();
        yAxis->setRange(kMinimoMinuti, kMassimoMinuti);
    }
    replot(rpQueuedReplot);
}

void GraficoEquazione::AdattaMinuti()
{
    const QCPRange giorni = xAxis->range();
    bool trovato = false;
    QCPRange minuti;
    // The red, blue and green curves; the zero line is not a curve to fit.
    for (int i : {0, 2, 3}) {
        bool trovatoQui = false;
        const QCPRange r = serie[i]->Grafico()->getValueRange(trovatoQui, QCP::sdBoth, giorni);
        if (!trovatoQui)
            continue;
        minuti = trovato ? QCPRange(std::min(minuti.lower, r.lower), std::max(minuti.upper, r.upper)) : r;
        trovato = true;
    }
    if (!trovato)
        return;
    const double margine = std::max(0.05 * minuti.size(), kMarginePiatto);
    animazione->stop();
    yAxis->setRange(minuti.lower - margine, minuti.upper + margine);
    replot(rpQueuedReplot);
}

void GraficoEquazione::AdattaGiorni()
{
    QCPRange giorni;
    if (GiorniDeiDati(giorni))
        xAxis->setRange(giorni);
}

bool GraficoEquazione::GiorniDeiDati(QCPRange& giorni) const
{
    bool trovato = false;
    for (const auto& s : serie) {
        bool trovatoQui = false;
        const QCPRange r = s->Grafico()->getKeyRange(trovatoQui);
        if (!trovatoQui)
            continue;
        giorni = trovato ? QCPRange(std::min(giorni.lower, r.lower), std::max(giorni.upper, r.upper)) : r;
        trovato = true;
    }
    // A single day still gets a day on each side, so that its point shows.
    if (trovato && giorni.upper - giorni.lower < 1.0)
        giorni = QCPRange(giorni.lower - 1.0, giorni.upper + 1.0);
    return trovato;
}

bool GraficoEquazione::DatiNelloZoom() const
{
    const QCPGraph* rossa = serie[0]->Grafico();
    if (rossa->dataCount() == 0)
        return false;
    const QCPRange visti = xAxis->range();
    const auto primoDentro = rossa->data()->findBegin(visti.lower, false);
    return primoDentro != rossa->data()->constEnd() && primoDentro->key <= visti.upper;
}

bool GraficoEquazione::GiorniMostrati(double& primo, double& ultimo) const
{
    const QCPGraph* rossa = serie[0]->Grafico();
    if (rossa->dataCount() == 0)
        return false;
    const double datiDa = rossa->data()->constBegin()->key;
    const double datiA = (rossa->data()->constEnd() - 1)->key;
    const QCPRange visti = xAxis->range();
    primo = std::max(datiDa, std::ceil(visti.lower));
    ultimo = std::min(datiA, std::floor(visti.upper));
    if (primo > ultimo) {
        // Closer in than a whole day, or off the data: the day nearest the middle.
        primo = ultimo = std::clamp(std::round(visti.center()), datiDa, datiA);
    }
    return true;
}

bool GraficoEquazione::GiornoSotto(const QPoint& punto, double& giorno) const
{
    if (!axisRect()->rect().contains(punto))
        return false;
    giorno = std::round(xAxis->pixelToCoord(punto.x()));
    return true;
}

// Each drawn curve's value as signed minutes and seconds with the decimal
// minutes after it; for the red curve also what a sundial's reader adds to the
// sundial's time to get the clock's (mean time = apparent time + equation).
QString GraficoEquazione::TestoSuggerimento(const QPoint& punto) const
{
    double giorno = 0.0;
    if (!GiornoSotto(punto, giorno))
        return {};
    const QLocale locale;
    QStringList righe;
    for (int i : {0, 2}) {
        double minuti = 0.0;
        if (!ValoreIn(serie[i]->Grafico(), giorno, minuti))
            continue;
        // The decimal minutes with the same minus sign as the minutes and seconds.
        righe << tr("%1: %2 (%3 min)")
                     .arg(i == 0 ? tr("Equazione del tempo") : nomeObliquita, MinutiSecondi::Testo(minuti),
                          ConSegno(minuti, 2, false));
        // What the value is: the step from apparent to local mean time. A
        // clock's correction also needs the longitude and the time zone: that
        // is the sundial dialog's.
        if (i == 0) {
            const long long secondi = MinutiSecondi::Secondi(minuti);
            if (secondi == 0)
                righe << tr("tempo medio locale = tempo vero");
            else
                righe << tr("tempo medio locale = tempo vero %1 %2")
                             .arg(MinutiSecondi::Segno(static_cast<double>(secondi)), MinutiSecondi::Assoluto(minuti));
        }
    }
    // The precise curve, and how far the red one is from it, in seconds.
    double verde = 0.0;
    double rossa = 0.0;
    if (ValoreIn(serie[3]->Grafico(), giorno, verde)) {
        if (ValoreIn(serie[0]->Grafico(), giorno, rossa))
            righe << tr("%1: %2 (%3 s dalla curva rossa)")
                         .arg(nomePrecisa, MinutiSecondi::Testo(verde), ConSegno((verde - rossa) * 60.0, 1, true));
        else
            righe << tr("%1: %2").arg(nomePrecisa, MinutiSecondi::Testo(verde));
    }
    if (righe.isEmpty())
        return {};
    righe.prepend(Calendario::Formatta(giorno, locale));
    // A marked extremum under the pointer is named first.
    if (marcatori->visible())
        for (const auto& e : estremi) {
            const double dx = xAxis->coordToPixel(e.istante) - punto.x();
            const double dy = yAxis->coordToPixel(e.minuti) - punto.y();
            if (dx * dx + dy * dy <= kVicinanzaMarcatore * kVicinanzaMarcatore) {
                righe.prepend(tr("%1 dell'equazione del tempo: %2, %3")
                                  .arg(EventiEquazione::NomeTipo(e.tipo), EventiEquazione::DataOra(e.istante),
                                       MinutiSecondi::Testo(e.minuti)));
                break;
            }
        }
    return righe.join(QLatin1Char('\n'));
}

void GraficoEquazione::MostraPunti(const QPoint& punto)
{
    double giorno = 0.0;
    const bool dentro = GiornoSotto(punto, giorno);
    bool cambiati = false;
    for (int i : {0, 2}) {
        QCPItemTracer* p = punti[i];
        const auto dati = serie[i]->Grafico()->data();
        const auto it = dentro ? dati->findBegin(giorno, false) : dati->constEnd();
        const bool visibile = it != dati->constEnd() && it->key == giorno;
        cambiati = cambiati || visibile || p->visible();
        // A tracer follows its graph only while it shows, so that an empty
        // graph never asks it for a place.
        p->setGraph(visibile ? serie[i]->Grafico() : nullptr);
        if (visibile)
            p->setGraphKey(giorno);
        p->setVisible(visibile);
    }
    if (cambiati)
        replot(rpQueuedReplot);
}

void GraficoEquazione::NascondiPunti()
{
    if (!PuntiVisibili())
        return;
    for (QCPItemTracer* p : punti)
        if (p) {
            p->setVisible(false);
            p->setGraph(nullptr);
        }
    replot(rpQueuedReplot);
}

bool GraficoEquazione::PuntiVisibili() const
{
    for (const QCPItemTracer* p : punti)
        if (p && p->visible())
            return true;
    return false;
}

// Only the left button draws the zoom rectangle. The right one opens the popup
// menu, which takes the release: a rectangle it started would never end, and
// would follow the pointer into the saved and printed charts.
void GraficoEquazione::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton) {
        if (selectionRect()->isActive())
            selectionRect()->cancel();
        evento->accept();
        return;
    }
    QCustomPlot::mousePressEvent(evento);
}

void GraficoEquazione::mouseMoveEvent(QMouseEvent* evento)
{
    QCustomPlot::mouseMoveEvent(evento);
    if (evento->buttons() != Qt::NoButton) {
        QToolTip::hideText();
        NascondiPunti();
    } else if (QToolTip::isVisible() && PuntiVisibili()) {
        // A tooltip already open follows the pointer from day to day.
        const QString testo = TestoSuggerimento(evento->pos());
        if (testo.isEmpty()) {
            QToolTip::hideText();
            NascondiPunti();
        } else {
            QToolTip::showText(evento->globalPosition().toPoint(), testo, this);
            MostraPunti(evento->pos());
        }
    }
}

void GraficoEquazione::wheelEvent(QWheelEvent* evento)
{
    const QPoint punto = evento->position().toPoint();
    const double tacche = evento->angleDelta().y() / kGradiTacca;
    if (tacche == 0.0 || !axisRect()->rect().contains(punto)) {
        evento->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    ZoomGiorni(xAxis->pixelToCoord(punto.x()), std::pow(kFattoreRotella, tacche));
    evento->accept();
}

void GraficoEquazione::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Backspace && evento->modifiers() == Qt::NoModifier) {
        emit RichiestaZoomPrecedente();
        evento->accept();
        return;
    }
    QCustomPlot::keyPressEvent(evento);
}

bool GraficoEquazione::event(QEvent* evento)
{
    if (evento->type() == QEvent::ToolTip) {
        auto* aiuto = static_cast<QHelpEvent*>(evento);
        const QString testo = TestoSuggerimento(aiuto->pos());
        if (testo.isEmpty()) {
            QToolTip::hideText();
            NascondiPunti();
        } else {
            QToolTip::showText(aiuto->globalPos(), testo, this);
            MostraPunti(aiuto->pos());
        }
        return true;
    }
    if (evento->type() == QEvent::Leave)
        NascondiPunti();
    return QCustomPlot::event(evento);
}
