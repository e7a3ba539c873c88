// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/CorsaGrafico.h"

#include "astro/Equazione_Giorni_.h"
#include "equazione/DueThread.h"
#include "equazione/Istante.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <new>

namespace {

// Days computed together: above one block the walk goes block by block; a
// block of at least kGiorniParalleli days is shared between two threads.
constexpr std::size_t kGiorniBlocco = 1 << 16;
constexpr std::size_t kGiorniParalleli = 4096;
// The precise curve costs some microseconds a day: shared from fewer days.
constexpr std::size_t kGiorniPrecisiParalleli = 256;

// The equation of time of quanti days from the Julian day at 0h of the first;
// the days follow one another without a gap, across the 1582 seam too.
void CalcolaBlocco(double giornoGiulianoZero, std::size_t quanti, const std::optional<double>& obliquita, double* rossi,
                   double* blu)
{
    DueThread::Dividi(quanti, kGiorniParalleli, [&](std::size_t da, std::size_t a) {
        Equazione_Giorni_::Calcola(giornoGiulianoZero + static_cast<double>(da), a - da, rossi + da,
                                   blu ? blu + da : nullptr, obliquita.value_or(0.0));
    });
}

// The precise curve of the same days.
void CalcolaPrecisa(double giornoGiulianoZero, std::size_t quanti, Equazione_Precisa_::Scala scala, double* precisa)
{
    DueThread::Dividi(quanti, kGiorniPrecisiParalleli, [&](std::size_t da, std::size_t a) {
        Equazione_Precisa_::Giorni(giornoGiulianoZero + static_cast<double>(da), a - da, scala, precisa + da);
    });
}

// How many of the first days hold finite values in every curve: invalid
// operations, divisions by zero and overflows end the run instead of drawing
// a point that is no number.
std::size_t GiorniFiniti(std::size_t quanti, const double* rossi, const double* blu, const double* precisa)
{
    for (std::size_t i = 0; i < quanti; ++i)
        if (!std::isfinite(rossi[i]) || (blu && !std::isfinite(blu[i])) || (precisa && !std::isfinite(precisa[i])))
            return i;
    return quanti;
}

EsitoCorsa Fallita(const QString& motivo)
{
    return {false, motivo};
}

} // namespace

EsitoCorsa CorsaGrafico::Esegui(const RichiestaCorsa& richiesta, DestinazioneGiorni& destinazione)
{
    EsitoCorsa esito;
    try {
        const bool conBlu = richiesta.obliquita.has_value();
        const std::size_t giorni =
            richiesta.fine >= richiesta.inizio ? static_cast<std::size_t>(richiesta.fine - richiesta.inizio) + 1 : 0;
        destinazione.Inizia(giorni, conBlu);
        const double giornoGiulianoZero = giorni ? Istante::GiornoGiuliano(richiesta.inizio) : 0.0;
        std::vector<double> rossi(std::min(giorni, kGiorniBlocco));
        std::vector<double> blu(conBlu ? rossi.size() : 0);
        std::vector<double> precisa(richiesta.precisa ? rossi.size() : 0);
        double* const valoriPrecisi = richiesta.precisa ? precisa.data() : nullptr;
        for (std::size_t primo = 0; primo < giorni; primo += kGiorniBlocco) {
            const std::size_t quanti = std::min(kGiorniBlocco, giorni - primo);
            CalcolaBlocco(giornoGiulianoZero + static_cast<double>(primo), quanti, richiesta.obliquita, rossi.data(),
                          conBlu ? blu.data() : nullptr);
            if (richiesta.precisa)
                CalcolaPrecisa(giornoGiulianoZero + static_cast<double>(primo), quanti, *richiesta.precisa,
                               valoriPrecisi);
            const std::size_t finiti = GiorniFiniti(quanti, rossi.data(), conBlu ? blu.data() : nullptr, valoriPrecisi);
            if (finiti > 0)
                destinazione.Ricevi({richiesta.inizio + static_cast<double>(primo), finiti, rossi.data(),
                                     conBlu ? blu.data() : nullptr, valoriPrecisi});
            if (finiti < quanti) {
                esito = Fallita(CorsaGrafico::tr("equazione del tempo non finita"));
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        esito = Fallita(CorsaGrafico::tr("memoria esaurita"));
    } catch (const std::exception& e) {
        esito = Fallita(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        esito = Fallita(CorsaGrafico::tr("errore imprevisto"));
    }
    // What was handed on is shown, whatever happened before.
    try {
        destinazione.Concludi();
    } catch (const std::bad_alloc&) {
        if (esito)
            esito = Fallita(CorsaGrafico::tr("memoria esaurita"));
    } catch (...) {
        if (esito)
            esito = Fallita(CorsaGrafico::tr("errore imprevisto"));
    }
    return esito;
}

QString EsitoCorsa::Testo() const
{
    return CorsaGrafico::tr("calcolo interrotto (%1)").arg(motivo);
}

void ValoriGiorni::Inizia(std::size_t giorni, bool conBlu)
{
    rossi.clear();
    blu.clear();
    precisa.clear();
    rossi.reserve(giorni);
    if (conBlu)
        blu.reserve(giorni);
}

void ValoriGiorni::Ricevi(const BloccoGiorni& blocco)
{
    if (rossi.empty())
        primoGiorno = blocco.primoGiorno;
    rossi.insert(rossi.end(), blocco.rossi, blocco.rossi + blocco.quanti);
    if (blocco.blu)
        blu.insert(blu.end(), blocco.blu, blocco.blu + blocco.quanti);
    if (blocco.precisa)
        precisa.insert(precisa.end(), blocco.precisa, blocco.precisa + blocco.quanti);
}
