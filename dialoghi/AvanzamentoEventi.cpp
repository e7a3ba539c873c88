// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoghi/AvanzamentoEventi.h"

#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

// Below this the search ends before a dialog would be worth showing.
constexpr auto kAttesa = std::chrono::milliseconds(300);
constexpr int kPassi = 1000;

struct Interrotta
{
};

} // namespace

// The search runs on its own thread and fills esito, while this one waits, first by polling and
// then inside a modal dialog. Events gathered before an interruption stay in the result, which is
// returned only after the join.
AvanzamentoEventi::Esito AvanzamentoEventi::Trova(QWidget* genitore, TDateTime inizio, std::vector<double> valori,
                                                  EventiPrecisi::Scala scala)
{
    Esito esito;
    std::mutex blocco;
    std::atomic<bool> ferma{false};
    std::atomic<bool> finita{false};
    std::atomic<double> fatto{0.0};
    std::thread ricerca([&] {
        try {
            EventiPrecisi::DaValori(
                inizio, valori, scala, [&](const std::vector<EventiPrecisi::Evento>& eventi, double f) {
                    // Throwing is what unwinds the search out of DaValori; ferma is looked at only
                    // when the search reports, so a stop takes effect at the next report.
                    if (ferma)
                        throw Interrotta{};
                    const std::lock_guard<std::mutex> chiave(blocco);
                    for (const auto& e : eventi)
                        (e.fissato ? esito.eventi : esito.nonFissati).push_back(EventiPrecisi::ComeEvento(e));
                    fatto = f;
                });
        } catch (const Interrotta&) {
        }
        finita = true;
    });
    const auto inizioAttesa = std::chrono::steady_clock::now();
    while (!finita && std::chrono::steady_clock::now() - inizioAttesa < kAttesa)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!finita) {
        QProgressDialog avanzamento(tr("Massimi, minimi e zeri della curva precisa..."), tr("Interrompi"), 0, kPassi,
                                    genitore);
        avanzamento.setObjectName(QStringLiteral("AvanzamentoEventi"));
        avanzamento.setWindowTitle(tr("Massimi, minimi e zeri"));
        avanzamento.setWindowModality(Qt::WindowModal);
        avanzamento.setMinimumDuration(0);
        // Otherwise reaching kPassi would reset and hide the dialog while the thread may still be
        // running.
        avanzamento.setAutoReset(false);
        avanzamento.setAutoClose(false);
        QTimer controllo;
        // Widgets belong to this thread, so the search only stores atomics and the timer reads
        // them every 50 ms: a fatto of 0.25 shows as 250.
        QObject::connect(&controllo, &QTimer::timeout, &avanzamento, [&] {
            avanzamento.setValue(static_cast<int>(fatto * kPassi));
            if (finita)
                avanzamento.accept();
        });
        QObject::connect(&avanzamento, &QProgressDialog::canceled, &avanzamento, [&] { ferma = true; });
        controllo.start(50);
        avanzamento.exec();
        // Copied before ferma is forced to true below, or a completed search would count as
        // interrupted.
        esito.interrotti = ferma;
        // However the dialog was closed, the search is told to stop, so the join does not wait for
        // its full length.
        ferma = true;
    }
    ricerca.join();
    return esito;
}
