// The run over 1 year, 100 years and the whole calendar, with and without the
// typed-obliquity curve, against a floor: the trigonometric calls the series
// needs for the same days and nothing else.
#include "Calendario.h"
#include "CorsaGrafico.h"
#include "PagineGrandi.h"

#include <QDate>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Keeps keys and values as the chart does, nothing more.
class SerieCompatta : public SerieGrafico
{
public:
    void Svuota() override
    {
        x.clear();
        y.clear();
    }
    void Prepara(std::size_t punti) override
    {
        x.reserve(x.size() + punti);
        y.reserve(y.size() + punti);
        PagineGrandi::Chiedi(x.data(), x.capacity() * sizeof(double));
        PagineGrandi::Chiedi(y.data(), y.capacity() * sizeof(double));
    }
    void Aggiungi(double px, double py, const QString&, TColor) override
    {
        x.push_back(px);
        y.push_back(py);
    }
    std::vector<double> x, y;
};

class FinestraBench : public FinestraCorsa
{
public:
    explicit FinestraBench(bool obliquita) : obliquita(obliquita) {}
    bool ObliquitaRichiesta() const override { return obliquita; }
    QString TestoObliquita() const override { return QStringLiteral("23,44"); }
    SerieGrafico& Serie1() override { return serie[0]; }
    SerieGrafico& Serie2() override { return serie[1]; }
    SerieGrafico& Serie3() override { return serie[2]; }
    void MostraMessaggio(const QString&, const QString&) override { fallita = true; }

    bool obliquita;
    bool fallita = false;
    SerieCompatta serie[3];
};

TDateTime Inizio(long giorni)
{
    if (giorni >= 3652059)
        return Calendario::kPrimoGiorno;
    if (giorni >= 36525)
        return Calendario::DaQDate(QDate(1900, 1, 1));
    return Calendario::DaQDate(QDate(2003, 1, 1));
}

void BM_Corsa(benchmark::State& stato)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const long giorni = stato.range(0);
    const bool obliquita = stato.range(1) != 0;
    const TDateTime inizio = Inizio(giorni);
    for (auto _ : stato) {
        FinestraBench finestra(obliquita);
        const bool riuscita = CorsaGrafico::Esegui(inizio, inizio + static_cast<double>(giorni - 1), finestra);
        if (!riuscita || finestra.fallita || finestra.serie[0].y.size() != static_cast<std::size_t>(giorni))
            stato.SkipWithError("run failed");
        benchmark::DoNotOptimize(finestra.serie[0].y.data());
    }
    stato.SetItemsProcessed(stato.iterations() * giorni);
}

// The same run into series that already hold the room from an earlier run, as
// the chart's series after an interval change: no fresh memory to fault in.
void BM_CorsaSerieRiusate(benchmark::State& stato)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const long giorni = stato.range(0);
    const bool obliquita = stato.range(1) != 0;
    const TDateTime inizio = Inizio(giorni);
    FinestraBench finestra(obliquita);
    CorsaGrafico::Esegui(inizio, inizio + static_cast<double>(giorni - 1), finestra);
    for (auto _ : stato) {
        for (SerieCompatta& serie : finestra.serie)
            serie.Svuota();
        const bool riuscita = CorsaGrafico::Esegui(inizio, inizio + static_cast<double>(giorni - 1), finestra);
        if (!riuscita || finestra.fallita || finestra.serie[0].y.size() != static_cast<std::size_t>(giorni))
            stato.SkipWithError("run failed");
        benchmark::DoNotOptimize(finestra.serie[0].y.data());
    }
    stato.SetItemsProcessed(stato.iterations() * giorni);
}

// One equation of time needs tan(eps/2) and five sines and cosines (sin M is
// computed once for both terms that use it); the obliquity curve needs the same
// again. The arguments run over the same ranges as the run's.
void BM_Pavimento(benchmark::State& stato)
{
    const long giorni = stato.range(0);
    const int equazioni = stato.range(1) != 0 ? 2 : 1;
    constexpr double kGiro = 6.283185307179586;
    for (auto _ : stato) {
        double somma = 0.0;
        double longitudine = -3.0;
        double anomalia = -3.0;
        for (long d = 0; d < giorni; ++d) {
            // The mean longitude and anomaly advance about a degree a day.
            longitudine += 0.01720279;
            if (longitudine > 3.2)
                longitudine -= kGiro;
            anomalia += 0.01720197;
            if (anomalia > 3.2)
                anomalia -= kGiro;
            for (int k = 0; k < equazioni; ++k) {
                // A different argument for each call, so that none can be shared.
                const double l = longitudine + k * 1e-7;
                const double m = anomalia + k * 1e-7;
                somma += std::tan(0.2045 + k * 1e-3 + d * 1e-12);
                somma += std::sin(2 * l) + std::sin(m) + std::cos(2 * l) + std::sin(4 * l) + std::sin(2 * m);
            }
        }
        benchmark::DoNotOptimize(somma);
    }
    stato.SetItemsProcessed(stato.iterations() * giorni);
}

void Intervalli(benchmark::internal::Benchmark* b)
{
    for (long giorni : {365L, 36525L, 3652059L})
        for (long obliquita : {0L, 1L})
            b->Args({giorni, obliquita});
    b->ArgNames({"giorni", "obliquita"})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_Corsa)->Apply(Intervalli);
BENCHMARK(BM_CorsaSerieRiusate)->Apply(Intervalli);
BENCHMARK(BM_Pavimento)->Apply(Intervalli);
BENCHMARK_MAIN();
