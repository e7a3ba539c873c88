// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astro/Equazione_Precisa_.h"
#include "base/TDateTime.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// What "Calcola" asks for, parsed already: the days from inizio to fine, both
// included, for the blue curve the typed obliquity in degrees, and for the
// precise curve its time scale.
struct RichiestaCorsa
{
    TDateTime inizio = 0.0;
    TDateTime fine = 0.0;
    std::optional<double> obliquita;
    std::optional<Equazione_Precisa_::Scala> precisa = std::nullopt;
};

// Consecutive days of the run: the equation of time in minutes of day
// primoGiorno + i with the obliquity of date (rossi[i]) and, when the blue
// curve was asked for, with the typed obliquity (blu[i]; null otherwise).
// The arrays belong to the run and last until the call that hands them on returns.
struct BloccoGiorni
{
    TDateTime primoGiorno;
    std::size_t quanti;
    const double* rossi;
    const double* blu;
    // The precise curve when it was asked for (Equazione_Precisa_), null otherwise.
    const double* precisa = nullptr;
};

// Where the run's days go, a block at a time and in day order: the chart's
// series, the CSV writer, the events, a test's vectors. Any of its calls may
// throw; the run then ends with a failure.
class DestinazioneGiorni
{
public:
    virtual ~DestinazioneGiorni() = default;

    // Before the first block, also when no day follows: at most giorni days
    // will come, with the blue curve or without it.
    virtual void Inizia(std::size_t giorni, bool conBlu) = 0;
    virtual void Ricevi(const BloccoGiorni& blocco) = 0;
    // After the last block, whether the run ended well or not, so that what
    // was handed on is shown either way.
    virtual void Concludi() {}
};

// How a run ended: riuscita, or why not in a few Italian words.
struct EsitoCorsa
{
    bool riuscita = true;
    QString motivo;

    explicit operator bool() const { return riuscita; }
    // "calcolo interrotto (memoria esaurita)", in the program's language: how
    // the window and the tools tell a failed run.
    QString Testo() const;
};

// The equation-of-time run behind "Calcola": every day from the start day to
// the end day, both included, computed a block at a time (each block's halves
// on two threads) and handed on in day order.
class CorsaGrafico
{
    Q_DECLARE_TR_FUNCTIONS(CorsaGrafico)

public:
    // Succeeds also when the start is after the end and no day is handed on.
    // A value that is no finite number ends the run at its day: the days
    // before it have been handed on, as have those before any other failure.
    static EsitoCorsa Esegui(const RichiestaCorsa& richiesta, DestinazioneGiorni& destinazione);
};

// A destination that keeps every day's values, for the events and the tests.
class ValoriGiorni : public DestinazioneGiorni
{
public:
    void Inizia(std::size_t giorni, bool conBlu) override;
    void Ricevi(const BloccoGiorni& blocco) override;

    TDateTime primoGiorno = 0.0;
    std::vector<double> rossi;
    std::vector<double> blu;
    std::vector<double> precisa;
};
