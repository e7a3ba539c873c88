/*
 * Keeps received points in order and counts conclusions, which emptying does not reset.
 */
#include "tests/SerieMemoria.h"

void SerieMemoria::Svuota()
{
    punti.clear();
}

void SerieMemoria::Aggiungi(double x, double y, const QString& etichetta, TColor colore)
{
    punti.push_back({x, y, etichetta, colore});
}

void SerieMemoria::Concludi()
{
    ++conclusioni;
}
