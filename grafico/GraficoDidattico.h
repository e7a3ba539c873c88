// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"
#include "equazione/CorsaGrafico.h"
#include "grafico/GraficoPagina.h"
#include "grafico/SerieQcp.h"

#include <memory>
#include <vector>

// The teaching views of the equation of time, each with its title, legend,
// axis titles and hover text:
// - Componenti: over an interval, the red curve with the part the orbit's
//   eccentricity makes and the part the obliquity makes and, when asked, their
//   sum, against the days;
// - Analemma: the Sun's declination (degrees, up) against the equation of time
//   (minutes, across) over an interval, the first of each month marked, the
//   first twelve named;
// - Anni: the red curve of up to eight years over one January-December axis.
// No zoom: the main chart zooms.
class GraficoDidattico : public GraficoPagina
{
    Q_OBJECT

public:
    enum class Vista { Nessuna, Componenti, Analemma, Anni };
    // The most points the analemma draws: over a longer interval it takes one
    // day in so many that it stays under this number.
    static constexpr std::size_t kPuntiAnalemma = 200000;
    // First days of the month marked at most (twenty years of them).
    static constexpr std::size_t kPrimiMassimi = 240;

    explicit GraficoDidattico(QWidget* genitore = nullptr);
    ~GraficoDidattico() override;

    // Each computes its view, replacing what was shown. A failed run leaves
    // the chart empty (Vista::Nessuna).
    EsitoCorsa MostraComponenti(TDateTime inizio, TDateTime fine, bool conSomma);
    EsitoCorsa MostraAnalemma(TDateTime inizio, TDateTime fine);
    EsitoCorsa MostraAnni(const std::vector<int>& anni);
    void Svuota();

    Vista VistaMostrata() const { return vista; }
    // The graphs and curves with points (the zero line included), in the
    // order of the legend.
    std::vector<QCPAbstractPlottable*> CurveDisegnate() const;
    // The analemma's marked days: their equation of time (minutes) and declination.
    QCPCurve* Primi() const { return primi; }
    const std::vector<QCPItemText*>& NomiMesi() const { return nomiMesi; }

    // What the tooltip says for a point of the widget; empty outside the plot
    // or the data.
    QString TestoSuggerimento(const QPoint& punto) const;

    void AspettoPagina(bool pagina) override;

    // "gen", "feb", ... in the program's language; mese 1 to 12.
    static QString MeseBreve(int mese);

protected:
    void ScegliDettaglio() override;
    bool event(QEvent* evento) override;

private:
    class PuntiCorsa;

    void Prepara(Vista nuova);
    void AdattaMinuti(QCPAxis* asse, const std::vector<QCPAbstractPlottable*>& curve);
    QString TestoComponenti(const QPoint& punto) const;
    QString TestoAnalemma(const QPoint& punto) const;
    QString TestoAnni(const QPoint& punto) const;

    Vista vista = Vista::Nessuna;
    QCPTextElement* titolo;
    // Componenti: red, zero line, eccentricity, obliquity, sum.
    std::unique_ptr<SerieQcp> serie[5];
    // Analemma: the days drawn, with their minutes and degrees.
    QCPCurve* analemma;
    QCPCurve* primi;
    std::vector<QCPItemText*> nomiMesi;
    // The row under the plot that holds the analemma's legend, while it is shown.
    QCPLayoutGrid* sottoIlGrafico = nullptr;
    std::vector<TDateTime> giorniAnalemma;
    std::vector<TDateTime> giorniPrimi;
    // Anni: one graph a year.
    std::vector<QCPGraph*> anni;
};
