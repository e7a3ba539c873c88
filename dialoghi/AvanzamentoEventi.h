// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "equazione/EventiEquazione.h"
#include "equazione/EventiPrecisi.h"

#include <QCoreApplication>

#include <vector>

class QWidget;

// The precise curve's events from the chart's daily values, found on a
// thread of their own so that the window stays responsive: when they take
// longer than a moment (a century takes a quarter of a second, the whole
// calendar half a minute) a progress dialog shows how far the search is and
// "Interrompi" stops it at the next decade.
class AvanzamentoEventi
{
    Q_DECLARE_TR_FUNCTIONS(AvanzamentoEventi)

public:
    struct Esito
    {
        std::vector<EventiEquazione::Evento> eventi; // those found, in order of time
        // Those the daily values bracket and the full chain does not settle:
        // the daily values' instant, the value not a number.
        std::vector<EventiEquazione::Evento> nonFissati;
        bool interrotti = false;
    };

    static Esito Trova(QWidget* genitore, TDateTime inizio, std::vector<double> valori, EventiPrecisi::Scala scala);
};
