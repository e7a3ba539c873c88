#pragma once

#include "platform/TColor.h"

#include <QString>

#include <cstddef>

// One series of the graph as the run fills it: points in ascending x.
class SerieGrafico
{
public:
    virtual ~SerieGrafico() = default;

    virtual void Svuota() = 0;
    // So many points are about to be appended: room for them can be made at once.
    virtual void Prepara(std::size_t puntiInArrivo) { (void)puntiInArrivo; }
    virtual void Aggiungi(double x, double y, const QString& etichetta, TColor colore) = 0;
    // The run has appended its last point, whether it ended well or not; a
    // series that gathers points in batches makes them all visible here.
    virtual void Concludi() {}
};
