#pragma once

#include "SerieGrafico.h"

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
    // The typed obliquity, degrees, in the regional number format.
    virtual QString TestoObliquita() const = 0;

    // Equation of time (red), zero line (black), typed obliquity (blue).
    virtual SerieGrafico& Serie1() = 0;
    virtual SerieGrafico& Serie2() = 0;
    virtual SerieGrafico& Serie3() = 0;

    // A message box with one OK button and no icon.
    virtual void MostraMessaggio(const QString& testo, const QString& titolo) = 0;
};
