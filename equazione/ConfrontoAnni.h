// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "equazione/CorsaGrafico.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

// The curve of a few whole years drawn over one January-December axis, to see
// its shape drift over the millennia as perihelion moves against the solstices.
// The dates are Gregorian, as everywhere in the program (proleptic before
// 1582), so the equinoxes stay near the same days.
class ConfrontoAnni
{
    Q_DECLARE_TR_FUNCTIONS(ConfrontoAnni)

public:
    static constexpr int kAnniMassimi = 8;

    // 1246 (perihelion at the December solstice), today, and two far ones.
    static std::vector<int> Predefiniti();
    // "1246, 2026, 4000": one to eight different years from 1 to 9999,
    // separated by commas, semicolons or spaces. Nothing, and in motivo why in
    // a few words naming what was wrong, when the text is not such a list.
    static std::optional<std::vector<int>> LeggiAnni(const QString& testo, QString* motivo = nullptr);
    // "1246, 2026, 4000, 6000", as LeggiAnni reads it back.
    static QString Testo(const std::vector<int>& anni);

    // Where a day falls on the common axis: days from 1 January of its year,
    // so that every curve runs on without a gap (29 February moves the rest
    // of a leap year one day on, a step no chart shows).
    static double Posizione(TDateTime giorno);

    struct Curva
    {
        int anno = 0;
        std::vector<double> posizioni;
        std::vector<double> minuti;
    };
    // The red curve of the year from 1 January to 31 December, each day at
    // its Posizione.
    static EsitoCorsa Anno(int anno, Curva& curva);
};
