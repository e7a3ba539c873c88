#pragma once

#include "calcolo/SerieGrafico.h"

#include <QString>

// What the equation-of-time run reads and writes of the window that starts it.
// The main window plugs in its controls and chart series; the table tool and
// the tests plug in series of their own.
class FinestraCorsa
{
public:
    virtual ~FinestraCorsa() = default;

    // Whether the curve with a typed obliquity is requested (the check box).
    virtual bool ObliquitaRichiesta() const = 0;
    // The typed obliquity, degrees, in the number format the run is handed.
    virtual QString TestoObliquita() const = 0;

    // Equation of time (red), zero line (black), typed obliquity (blue).
    virtual SerieGrafico& Serie1() = 0;
    virtual SerieGrafico& Serie2() = 0;
    virtual SerieGrafico& Serie3() = 0;

    // The run stopped on a failure; motivo says why in a few Italian words.
    // The window reports it in its own words.
    virtual void CorsaFallita(const QString& motivo) = 0;
};
