// The run over 1 year, 100 years and the whole calendar, with and without the
// typed-obliquity curve, against a floor: the trigonometric calls the series
// needs for the same days and nothing else.
#include "bench/Pavimento.h"
#include "calcolo/CorsaGrafico.h"
#include "calcolo/EventiEquazione.h"
#include "platform/Calendario.h"
#include "platform/PagineGrandi.h"
#include "tools/ProgrammaTabella.h"

#include <QDate>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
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
    void CorsaFallita(const QString&) override { fallita = true; }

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

// Runs the benchmark's interval into the window's series; with riusate the
// series keep the memory of the run before, as the chart's series after an
// interval change, so there is no fresh memory to fault in.
void Misura(benchmark::State& stato, bool riusate)
{
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const long giorni = stato.range(0);
    const TDateTime inizio = Inizio(giorni);
    const TDateTime fine = inizio + static_cast<double>(giorni - 1);
    auto finestra = std::make_unique<FinestraBench>(stato.range(1) != 0);
    if (riusate)
        CorsaGrafico::Esegui(inizio, fine, *finestra, italiano);
    for (auto _ : stato) {
        if (riusate) {
            for (SerieCompatta& serie : finestra->serie)
                serie.Svuota();
        } else {
            finestra = std::make_unique<FinestraBench>(finestra->obliquita);
        }
        const bool riuscita = CorsaGrafico::Esegui(inizio, fine, *finestra, italiano);
        if (!riuscita || finestra->fallita || finestra->serie[0].y.size() != static_cast<std::size_t>(giorni))
            stato.SkipWithError("run failed");
        benchmark::DoNotOptimize(finestra->serie[0].y.data());
    }
    stato.SetItemsProcessed(stato.iterations() * giorni);
}

void BM_Corsa(benchmark::State& stato)
{
    Misura(stato, false);
}

void BM_CorsaSerieRiusate(benchmark::State& stato)
{
    Misura(stato, true);
}

// The maxima, minima and zeros of the interval, daily values and refinement
// both, for the red curve and, with the obliquity, the blue one.
void BM_Eventi(benchmark::State& stato)
{
    const long giorni = stato.range(0);
    const TDateTime inizio = Inizio(giorni);
    const TDateTime fine = inizio + static_cast<double>(giorni - 1);
    const std::optional<double> obliquita = stato.range(1) != 0 ? std::optional<double>(23.44) : std::nullopt;
    std::size_t eventi = 0;
    for (auto _ : stato) {
        const auto trovati = EventiEquazione::Trova(inizio, fine, obliquita);
        eventi = trovati.size();
        benchmark::DoNotOptimize(trovati.data());
    }
    stato.counters["eventi"] = static_cast<double>(eventi);
}

// The table tool from its arguments to a null sink, as
// "equazione-tempo-tabella --inizio ... --fine ... [--obliquita 23.44] > /dev/null".
void BM_Tabella(benchmark::State& stato)
{
    const long giorni = stato.range(0);
    const TDateTime inizio = Inizio(giorni);
    QStringList argomenti{QStringLiteral("--inizio"), Calendario::AQDate(inizio).toString(Qt::ISODate),
                          QStringLiteral("--fine"),
                          Calendario::AQDate(inizio + static_cast<double>(giorni - 1)).toString(Qt::ISODate)};
    if (stato.range(1) != 0)
        argomenti << QStringLiteral("--obliquita") << QStringLiteral("23.44");
    std::FILE* nulla = std::fopen("/dev/null", "w");
    if (!nulla) {
        stato.SkipWithError("/dev/null cannot be opened");
        return;
    }
    for (auto _ : stato) {
        if (ProgrammaTabella::Esegui(argomenti, nulla, stderr) != 0)
            stato.SkipWithError("table tool failed");
    }
    std::fclose(nulla);
    stato.SetItemsProcessed(stato.iterations() * giorni);
}

void BM_Pavimento(benchmark::State& stato)
{
    const long giorni = stato.range(0);
    const int equazioni = stato.range(1) != 0 ? 2 : 1;
    for (auto _ : stato)
        benchmark::DoNotOptimize(Pavimento::Trigonometria(giorni, equazioni));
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
BENCHMARK(BM_Eventi)->Apply(Intervalli);
BENCHMARK(BM_Tabella)->Apply(Intervalli);
BENCHMARK_MAIN();
