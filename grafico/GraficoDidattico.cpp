// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico/GraficoDidattico.h"

#include "base/Calendario.h"
#include "equazione/ComponentiEquazione.h"
#include "equazione/ConfrontoAnni.h"
#include "equazione/MinutiSecondi.h"
#include "grafico/TickerDate.h"
#include "interfaccia/Caratteri.h"

#include <QDate>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// The minutes axis shows at least -20..20, as the main chart, and a minute
// beyond any curve that leaves it.
constexpr double kMinutiMinimi = 20.0;
constexpr double kMargineMinuti = 1.0;
// Declination: the tropics and a margin.
constexpr double kGradiAsse = 35.0;
// How near the pointer must be to a point of the analemma, in pixels.
constexpr double kVicinanza = 12.0;
// The common axis of the years: 1 January to 31 December of a leap year.
constexpr double kUltimaPosizione = 365.0;

const char* const kMesiBrevi[] = {
    QT_TRANSLATE_NOOP("GraficoDidattico", "gen"), QT_TRANSLATE_NOOP("GraficoDidattico", "feb"),
    QT_TRANSLATE_NOOP("GraficoDidattico", "mar"), QT_TRANSLATE_NOOP("GraficoDidattico", "apr"),
    QT_TRANSLATE_NOOP("GraficoDidattico", "mag"), QT_TRANSLATE_NOOP("GraficoDidattico", "giu"),
    QT_TRANSLATE_NOOP("GraficoDidattico", "lug"), QT_TRANSLATE_NOOP("GraficoDidattico", "ago"),
    QT_TRANSLATE_NOOP("GraficoDidattico", "set"), QT_TRANSLATE_NOOP("GraficoDidattico", "ott"),
    QT_TRANSLATE_NOOP("GraficoDidattico", "nov"), QT_TRANSLATE_NOOP("GraficoDidattico", "dic")};

// Red is the equation of time, blue the typed obliquity's curve of the main
// chart: the parts take other colours.
const QColor kColoreEccentricita(0, 140, 0);
const QColor kColoreObliquita(230, 120, 0);
const QColor kColoreSomma(90, 90, 90);
const QColor kColoriAnni[ConfrontoAnni::kAnniMassimi] = {QColor(Qt::red),     QColor(Qt::blue),    QColor(0, 140, 0),
                                                         QColor(230, 120, 0), QColor(170, 0, 170), QColor(0, 150, 170),
                                                         QColor(Qt::black),   QColor(130, 80, 30)};

} // namespace

// The run's days into the components' series or the analemma, a block at a time.
class GraficoDidattico::PuntiCorsa : public DestinazioneGiorni
{
public:
    PuntiCorsa(GraficoDidattico& grafico, Vista vista, bool conSomma)
        : grafico(grafico), vista(vista), conSomma(conSomma)
    {
    }

    void Inizia(std::size_t giorni, bool) override
    {
        if (vista == Vista::Componenti) {
            for (int i = 0; i < 5; ++i)
                if (i < 4 || conSomma)
                    grafico.serie[i]->Prepara(giorni);
            return;
        }
        passo = std::max<std::size_t>(1, (giorni + kPuntiAnalemma - 1) / kPuntiAnalemma);
        punti.reserve(static_cast<qsizetype>(giorni / passo + 1));
    }

    void Ricevi(const BloccoGiorni& blocco) override
    {
        const std::size_t n = blocco.quanti;
        if (vista == Vista::Componenti) {
            eccentricita.resize(n);
            obliquita.resize(n);
            ComponentiEquazione::Giorni(blocco.primoGiorno, n, eccentricita.data(), obliquita.data(), nullptr);
            grafico.serie[0]->Aggiungi(blocco.primoGiorno, blocco.rossi, n);
            grafico.serie[1]->Aggiungi(blocco.primoGiorno, nullptr, n);
            grafico.serie[2]->Aggiungi(blocco.primoGiorno, eccentricita.data(), n);
            grafico.serie[3]->Aggiungi(blocco.primoGiorno, obliquita.data(), n);
            if (conSomma) {
                for (std::size_t i = 0; i < n; ++i)
                    eccentricita[i] += obliquita[i];
                grafico.serie[4]->Aggiungi(blocco.primoGiorno, eccentricita.data(), n);
            }
            return;
        }
        declinazione.resize(n);
        ComponentiEquazione::Giorni(blocco.primoGiorno, n, nullptr, nullptr, declinazione.data());
        for (std::size_t i = (passo - giunti % passo) % passo; i < n; i += passo) {
            punti.append(QCPCurveData(static_cast<double>(punti.size()), blocco.rossi[i], declinazione[i]));
            grafico.giorniAnalemma.push_back(blocco.primoGiorno + static_cast<double>(i));
        }
        for (const auto& primo : ComponentiEquazione::PrimiDelMese(blocco.primoGiorno, n)) {
            if (grafico.giorniPrimi.size() > kPrimiMassimi)
                break;
            marcati.append(QCPCurveData(static_cast<double>(marcati.size()), blocco.rossi[primo.indice],
                                        declinazione[primo.indice]));
            mesi.push_back(primo.mese);
            grafico.giorniPrimi.push_back(blocco.primoGiorno + static_cast<double>(primo.indice));
        }
        giunti += n;
    }

    void Concludi() override
    {
        if (vista == Vista::Componenti) {
            for (const auto& s : grafico.serie)
                s->Concludi();
            return;
        }
        // Twenty years of marks at most; beyond, only the first year's, named.
        if (grafico.giorniPrimi.size() > kPrimiMassimi) {
            marcati.resize(std::min<qsizetype>(marcati.size(), 12));
            grafico.giorniPrimi.resize(static_cast<std::size_t>(marcati.size()));
        }
        grafico.analemma->data()->set(punti, true);
        grafico.primi->data()->set(marcati, true);
        for (qsizetype i = 0; i < std::min<qsizetype>(marcati.size(), 12); ++i) {
            auto* nome = new QCPItemText(&grafico);
            nome->setText(MeseBreve(mesi[static_cast<std::size_t>(i)]));
            nome->setFont(Caratteri::Titolo(9, false));
            nome->setColor(Qt::black);
            nome->position->setCoords(marcati[i].key, marcati[i].value);
            // Beside the mark, on the side away from the figure's middle.
            nome->setPositionAlignment((marcati[i].key < 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            nome->setPadding(QMargins(6, 0, 6, 0));
            grafico.nomiMesi.push_back(nome);
        }
    }

private:
    GraficoDidattico& grafico;
    Vista vista;
    bool conSomma;
    std::vector<double> eccentricita;
    std::vector<double> obliquita;
    std::vector<double> declinazione;
    // Analemma: one day in passo, counted from the first.
    std::size_t passo = 1;
    std::size_t giunti = 0;
    QVector<QCPCurveData> punti;
    QVector<QCPCurveData> marcati;
    std::vector<int> mesi;
};

GraficoDidattico::GraficoDidattico(QWidget* genitore) : GraficoPagina(genitore)
{
    setObjectName(QStringLiteral("Chart2"));
    titolo = Allestisci(QString());
    legend->setVisible(true);
    ImpostaAsse(xAxis, QString());
    ImpostaAsse(yAxis, QString());

    const QColor colori[] = {Qt::red, Qt::black, kColoreEccentricita, kColoreObliquita, kColoreSomma};
    for (int i = 0; i < 5; ++i) {
        QCPGraph* grafici[2];
        for (QCPGraph*& grafico : grafici) {
            grafico = addGraph(xAxis, yAxis);
            grafico->setPen(QPen(colori[i], 2, i == 4 ? Qt::DashLine : Qt::SolidLine));
            grafico->removeFromLegend();
        }
        serie[i] = std::make_unique<SerieQcp>(grafici[0], grafici[1], [] {});
    }
    analemma = new QCPCurve(xAxis, yAxis);
    analemma->setPen(QPen(Qt::red, 2));
    analemma->removeFromLegend();
    primi = new QCPCurve(xAxis, yAxis);
    primi->setLineStyle(QCPCurve::lsNone);
    primi->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1.5), Qt::white, 7));
    primi->removeFromLegend();
    connect(this, &QCustomPlot::beforeReplot, this, [this] { ScegliDettaglio(); });
    setPlottingHint(QCP::phFastPolylines, true);
    setFocusPolicy(Qt::ClickFocus);
    Prepara(Vista::Nessuna);
}

GraficoDidattico::~GraficoDidattico() = default;

QString GraficoDidattico::MeseBreve(int mese)
{
    return tr(kMesiBrevi[std::clamp(mese, 1, 12) - 1]);
}

// Empties every view and sets up the axes and the legend of the new one.
void GraficoDidattico::Prepara(Vista nuova)
{
    vista = Vista::Nessuna;
    for (const auto& s : serie) {
        s->Svuota();
        s->Grafico()->setName(QString());
        s->Grafico()->removeFromLegend();
    }
    analemma->data()->clear();
    primi->data()->clear();
    analemma->removeFromLegend();
    primi->removeFromLegend();
    for (QCPItemText* nome : nomiMesi)
        removeItem(nome);
    nomiMesi.clear();
    giorniAnalemma.clear();
    giorniPrimi.clear();
    for (QCPGraph* grafico : anni)
        removeGraph(grafico);
    anni.clear();
    legend->clearItems();
    // Back in the plot, top right, from under it (the analemma's place).
    if (sottoIlGrafico) {
        sottoIlGrafico->take(legend);
        plotLayout()->remove(sottoIlGrafico);
        plotLayout()->simplify();
        sottoIlGrafico = nullptr;
        axisRect()->insetLayout()->addElement(legend, Qt::AlignTop | Qt::AlignRight);
    }
    legend->setFillOrder(QCPLayoutGrid::foRowsFirst, true);
    xAxis->setTickLabelRotation(0);
    switch (nuova) {
    case Vista::Componenti:
        titolo->setText(tr("Componenti dell'equazione del tempo"));
        xAxis->setLabel(tr("Giorni"));
        yAxis->setLabel(tr("Minuti"));
        xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TickerDate));
        xAxis->setTickLabelRotation(-90);
        yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TickerMinuti));
        break;
    case Vista::Analemma:
        titolo->setText(tr("Analemma"));
        xAxis->setLabel(tr("Equazione del tempo (minuti)"));
        yAxis->setLabel(tr("Declinazione del Sole (gradi)"));
        xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TickerMinuti));
        yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        break;
    case Vista::Anni: {
        titolo->setText(tr("Confronto fra anni"));
        xAxis->setLabel(tr("Mesi"));
        yAxis->setLabel(tr("Minuti"));
        QSharedPointer<QCPAxisTickerText> mesi(new QCPAxisTickerText);
        // The months of a common year: in a leap year the days from 1 March sit one day on.
        for (int mese = 1; mese <= 12; ++mese)
            mesi->addTick(QDate(2001, 1, 1).daysTo(QDate(2001, mese, 1)), MeseBreve(mese));
        xAxis->setTicker(mesi);
        yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TickerMinuti));
        break;
    }
    case Vista::Nessuna:
        titolo->setText(QString());
        xAxis->setLabel(QString());
        yAxis->setLabel(QString());
        break;
    }
}

void GraficoDidattico::Svuota()
{
    Prepara(Vista::Nessuna);
    replot(rpQueuedReplot);
}

EsitoCorsa GraficoDidattico::MostraComponenti(TDateTime inizio, TDateTime fine, bool conSomma)
{
    Prepara(Vista::Componenti);
    PuntiCorsa punti(*this, Vista::Componenti, conSomma);
    const EsitoCorsa esito = CorsaGrafico::Esegui({inizio, fine, std::nullopt}, punti);
    if (!esito || serie[0]->Grafico()->dataCount() == 0) {
        Svuota();
        return esito;
    }
    vista = Vista::Componenti;
    const QString nomi[] = {tr("Equazione del tempo"), QString(), tr("Eccentricità dell'orbita"),
                            tr("Obliquità dell'eclittica"), tr("Somma delle due componenti")};
    for (int i : {0, 2, 3, 4}) {
        QCPGraph* grafico = serie[i]->Grafico();
        if (grafico->dataCount() == 0)
            continue;
        grafico->setName(nomi[i]);
        grafico->addToLegend();
    }
    const auto dati = serie[0]->Grafico()->data();
    const double primo = dati->constBegin()->key;
    const double ultimo = (dati->constEnd() - 1)->key;
    xAxis->setRange(primo == ultimo ? QCPRange(primo - 1, ultimo + 1) : QCPRange(primo, ultimo));
    AdattaMinuti(yAxis, CurveDisegnate());
    replot(rpQueuedReplot);
    return esito;
}

EsitoCorsa GraficoDidattico::MostraAnalemma(TDateTime inizio, TDateTime fine)
{
    Prepara(Vista::Analemma);
    PuntiCorsa punti(*this, Vista::Analemma, false);
    const EsitoCorsa esito = CorsaGrafico::Esegui({inizio, fine, std::nullopt}, punti);
    if (!esito || analemma->dataCount() == 0) {
        Svuota();
        return esito;
    }
    vista = Vista::Analemma;
    analemma->setName(tr("Ogni giorno alle 0h"));
    analemma->addToLegend();
    if (primi->dataCount() > 0) {
        primi->setName(tr("Primo del mese"));
        primi->addToLegend();
    }
    // The legend in one row under the plot: over the figure it would hide
    // months at some size or other.
    // Centred by two empty cells that take what width the legend leaves.
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    axisRect()->insetLayout()->take(legend);
    sottoIlGrafico = new QCPLayoutGrid;
    plotLayout()->addElement(plotLayout()->rowCount(), 0, sottoIlGrafico);
    plotLayout()->setRowStretchFactor(plotLayout()->rowCount() - 1, 0.001);
    sottoIlGrafico->addElement(0, 0, new QCPLayoutElement(this));
    sottoIlGrafico->addElement(0, 1, legend);
    sottoIlGrafico->addElement(0, 2, new QCPLayoutElement(this));
    sottoIlGrafico->setColumnStretchFactor(1, 0.001);
    AdattaMinuti(xAxis, {analemma});
    yAxis->setRange(-kGradiAsse, kGradiAsse);
    replot(rpQueuedReplot);
    return esito;
}

EsitoCorsa GraficoDidattico::MostraAnni(const std::vector<int>& elenco)
{
    Prepara(Vista::Anni);
    EsitoCorsa esito;
    std::size_t colore = 0;
    for (int anno : elenco) {
        if (anni.size() >= static_cast<std::size_t>(ConfrontoAnni::kAnniMassimi))
            break;
        ConfrontoAnni::Curva curva;
        esito = ConfrontoAnni::Anno(anno, curva);
        if (!esito) {
            Svuota();
            return esito;
        }
        QCPGraph* grafico = addGraph(xAxis, yAxis);
        grafico->setPen(QPen(kColoriAnni[colore++], 2));
        grafico->setName(QString::number(anno));
        QVector<QCPGraphData> punti;
        punti.reserve(static_cast<qsizetype>(curva.minuti.size()));
        for (std::size_t i = 0; i < curva.minuti.size(); ++i)
            punti.append(QCPGraphData(curva.posizioni[i], curva.minuti[i]));
        grafico->data()->set(punti, true);
        anni.push_back(grafico);
    }
    if (anni.empty()) {
        Svuota();
        return esito;
    }
    vista = Vista::Anni;
    xAxis->setRange(0.0, kUltimaPosizione);
    AdattaMinuti(yAxis, CurveDisegnate());
    replot(rpQueuedReplot);
    return esito;
}

std::vector<QCPAbstractPlottable*> GraficoDidattico::CurveDisegnate() const
{
    std::vector<QCPAbstractPlottable*> curve;
    switch (vista) {
    case Vista::Componenti:
        for (const auto& s : serie)
            if (s->Grafico()->dataCount() > 0)
                curve.push_back(s->Grafico());
        break;
    case Vista::Analemma:
        curve.push_back(analemma);
        if (primi->dataCount() > 0)
            curve.push_back(primi);
        break;
    case Vista::Anni:
        curve.assign(anni.begin(), anni.end());
        break;
    case Vista::Nessuna:
        break;
    }
    return curve;
}

// At least -20..20 minutes, and a minute beyond any curve that goes further.
void GraficoDidattico::AdattaMinuti(QCPAxis* asse, const std::vector<QCPAbstractPlottable*>& curve)
{
    double basso = -kMinutiMinimi;
    double alto = kMinutiMinimi;
    for (QCPAbstractPlottable* curva : curve) {
        bool trovato = false;
        const QCPRange r =
            asse == yAxis ? curva->getValueRange(trovato, QCP::sdBoth) : curva->getKeyRange(trovato, QCP::sdBoth);
        if (!trovato)
            continue;
        basso = std::min(basso, std::floor(r.lower) - kMargineMinuti);
        alto = std::max(alto, std::ceil(r.upper) + kMargineMinuti);
    }
    asse->setRange(basso, alto);
}

void GraficoDidattico::ScegliDettaglio()
{
    if (vista != Vista::Componenti)
        return;
    const double giorniPerPixel = xAxis->range().size() / std::max(1, axisRect()->width());
    for (const auto& s : serie)
        s->Scegli(giorniPerPixel);
}

// The legend shows on screen as on pages; nothing follows the pointer but the tooltip.
void GraficoDidattico::AspettoPagina(bool) {}

QString GraficoDidattico::TestoSuggerimento(const QPoint& punto) const
{
    if (!axisRect()->rect().contains(punto))
        return {};
    switch (vista) {
    case Vista::Componenti:
        return TestoComponenti(punto);
    case Vista::Analemma:
        return TestoAnalemma(punto);
    case Vista::Anni:
        return TestoAnni(punto);
    case Vista::Nessuna:
        break;
    }
    return {};
}

QString GraficoDidattico::TestoComponenti(const QPoint& punto) const
{
    const double giorno = std::round(xAxis->pixelToCoord(punto.x()));
    QStringList righe;
    for (int i : {0, 2, 3, 4}) {
        double minuti = 0.0;
        if (ValoreIn(serie[i]->Grafico(), giorno, minuti))
            righe << tr("%1: %2").arg(serie[i]->Grafico()->name(), MinutiSecondi::Testo(minuti));
    }
    if (righe.isEmpty())
        return {};
    righe.prepend(Calendario::Formatta(giorno));
    return righe.join(QLatin1Char('\n'));
}

QString GraficoDidattico::TestoAnalemma(const QPoint& punto) const
{
    const auto dati = analemma->data();
    int vicino = -1;
    double distanza = kVicinanza * kVicinanza;
    for (int i = 0; i < dati->size(); ++i) {
        const auto& d = *(dati->constBegin() + i);
        const double dx = xAxis->coordToPixel(d.key) - punto.x();
        const double dy = yAxis->coordToPixel(d.value) - punto.y();
        if (dx * dx + dy * dy < distanza) {
            distanza = dx * dx + dy * dy;
            vicino = i;
        }
    }
    if (vicino < 0)
        return {};
    const auto& d = *(dati->constBegin() + vicino);
    return QStringList{Calendario::Formatta(giorniAnalemma[static_cast<std::size_t>(vicino)]),
                       tr("Equazione del tempo: %1").arg(MinutiSecondi::Testo(d.key)),
                       tr("Declinazione del Sole: %1").arg(ConSegno(d.value, 2, true) + QStringLiteral("°"))}
        .join(QLatin1Char('\n'));
}

QString GraficoDidattico::TestoAnni(const QPoint& punto) const
{
    const double posizione = std::round(xAxis->pixelToCoord(punto.x()));
    if (posizione < 0.0 || posizione > kUltimaPosizione)
        return {};
    // Each year's own date: from 1 March on a leap year's is a day earlier.
    QStringList righe;
    for (const QCPGraph* grafico : anni) {
        double minuti = 0.0;
        if (!ValoreIn(grafico, posizione, minuti))
            continue;
        const QDate giorno = QDate(grafico->name().toInt(), 1, 1).addDays(static_cast<qint64>(posizione));
        righe << tr("%1 %2 %3: %4")
                     .arg(giorno.day())
                     .arg(MeseBreve(giorno.month()))
                     .arg(grafico->name(), MinutiSecondi::Testo(minuti));
    }
    return righe.join(QLatin1Char('\n'));
}

bool GraficoDidattico::event(QEvent* evento)
{
    if (evento->type() == QEvent::ToolTip) {
        auto* aiuto = static_cast<QHelpEvent*>(evento);
        const QString testo = TestoSuggerimento(aiuto->pos());
        if (testo.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(aiuto->globalPos(), testo, this);
        return true;
    }
    return QCustomPlot::event(evento);
}
