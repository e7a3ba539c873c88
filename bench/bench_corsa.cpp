// SPDX-License-Identifier: GPL-3.0-or-later
// The run over 1 year, 100 years and the whole calendar, with and without the
// typed-obliquity curve, against a floor: the trigonometric calls the series
// needs for the same days and nothing else.
#include "base/Calendario.h"
#include "base/PagineGrandi.h"
#include "bench/Pavimento.h"
#include "equazione/CorsaGrafico.h"
#include "equazione/EventiEquazione.h"
#include "equazione/EventiPrecisi.h"
#include "strumenti/ProgrammaTabella.h"

#include <QDate>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Keeps keys and values of the three curves as the chart does, nothing more.
class DestinazioneBench : public DestinazioneGiorni
{
public:
    struct Serie
    {
        std::vector<double> x, y;
    };

    void Inizia(std::size_t giorni, bool conBlu) override
    {
        for (std::size_t i = 0; i < 3; ++i) {
            serie[i].x.clear();
            serie[i].y.clear();
            if (i == 2 && !conBlu)
                continue;
            serie[i].x.reserve(giorni);
            serie[i].y.reserve(giorni);
            PagineGrandi::Chiedi(serie[i].x.data(), serie[i].x.capacity() * sizeof(double));
            PagineGrandi::Chiedi(serie[i].y.data(), serie[i].y.capacity() * sizeof(double));
        }
    }
    void Ricevi(const BloccoGiorni& blocco) override
    {
        const double* const valori[3] = {blocco.rossi, nullptr, blocco.blu};
        for (std::size_t s = 0; s < 3; ++s) {
            if (s == 2 && !blocco.blu)
                continue;
            for (std::size_t i = 0; i < blocco.quanti; ++i) {
                serie[s].x.push_back(blocco.primoGiorno + static_cast<double>(i));
                serie[s].y.push_back(valori[s] ? valori[s][i] : 0.0);
            }
        }
    }

    Serie serie[3];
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
    const long giorni = stato.range(0);
    const TDateTime inizio = Inizio(giorni);
    const RichiestaCorsa richiesta{inizio, inizio + static_cast<double>(giorni - 1),
                                   stato.range(1) != 0 ? std::optional<double>(23.44) : std::nullopt};
    auto destinazione = std::make_unique<DestinazioneBench>();
    if (riusate)
        CorsaGrafico::Esegui(richiesta, *destinazione);
    for (auto _ : stato) {
        if (!riusate)
            destinazione = std::make_unique<DestinazioneBench>();
        const EsitoCorsa esito = CorsaGrafico::Esegui(richiesta, *destinazione);
        if (!esito || destinazione->serie[0].y.size() != static_cast<std::size_t>(giorni))
            stato.SkipWithError("run failed");
        benchmark::DoNotOptimize(destinazione->serie[0].y.data());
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

// The run with the precise curve (UT) beside the red one, as the window draws
// them with "Curva precisa".
void BM_Precisa(benchmark::State& stato)
{
    const long giorni = stato.range(0);
    const TDateTime inizio = Inizio(giorni);
    const RichiestaCorsa richiesta{inizio, inizio + static_cast<double>(giorni - 1), std::nullopt,
                                   Equazione_Precisa_::Scala::UT};
    for (auto _ : stato) {
        ValoriGiorni valori;
        if (!CorsaGrafico::Esegui(richiesta, valori) || valori.precisa.size() != static_cast<std::size_t>(giorni))
            stato.SkipWithError("run failed");
        benchmark::DoNotOptimize(valori.precisa.data());
    }
    stato.SetItemsProcessed(stato.iterations() * giorni);
}

// The precise curve's events of the interval, each placed with the full
// chain (goal: a century under a second).
void BM_EventiPrecisi(benchmark::State& stato)
{
    const long giorni = stato.range(0);
    const TDateTime inizio = Inizio(giorni);
    std::size_t eventi = 0;
    for (auto _ : stato) {
        const auto trovati =
            EventiPrecisi::Trova(inizio, inizio + static_cast<double>(giorni - 1), Equazione_Precisa_::Scala::UT);
        eventi = trovati.size();
        benchmark::DoNotOptimize(trovati.data());
    }
    stato.counters["eventi"] = static_cast<double>(eventi);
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
BENCHMARK(BM_Precisa)
    ->Args({365, 0})
    ->Args({36525, 0})
    ->Args({3652059, 0})
    ->ArgNames({"giorni", "obliquita"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventiPrecisi)->Arg(365)->Arg(36525)->ArgName("giorni")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
