#pragma once

#include "calcolo/SerieGrafico.h"

#include <vector>

struct PuntoSerie
{
    double x;
    double y;
    QString etichetta;
    TColor colore;
};

// A series kept in memory, point by point, as the run gave it.
class SerieMemoria : public SerieGrafico
{
public:
    void Svuota() override;
    void Aggiungi(double x, double y, const QString& etichetta, TColor colore) override;
    void Concludi() override;

    const std::vector<PuntoSerie>& Punti() const { return punti; }
    int Conclusioni() const { return conclusioni; }

private:
    std::vector<PuntoSerie> punti;
    int conclusioni = 0;
};
