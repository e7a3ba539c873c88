#pragma once

#include "calcolo/FinestraCorsa.h"
#include "platform/TDateTime.h"

#include <QLocale>

#include <cstddef>

// The equation-of-time run behind "Calcola": one point a day from the start
// day to the end day, both included, appended to the window's three series.
class CorsaGrafico
{
public:
    // True when the walk ran to its end (also when the start is after the end
    // and nothing was appended); false after a failure, which has then been
    // reported through the window. Points appended before a failure stay.
    // The typed obliquity is read in the number format of numeri.
    static bool Esegui(TDateTime inizio, TDateTime fine, FinestraCorsa& finestra, const QLocale& numeri);

    // The time argument of a day at 0h, Julian centuries from the 1900 epoch,
    // as the run takes it: days before 1582-10-15 go to the astronomy as the
    // Julian-calendar dates they are, so every point belongs to its own day.
    static double SecoliDelGiorno(TDateTime giorno);

    // The equation of time of quanti days from inizio at 0h, as the run
    // computes them (on both cores): obliquity of date into rossi and, when
    // blu is given, the typed obliquity into blu.
    static void Valori(TDateTime inizio, std::size_t quanti, double obliquita, double* rossi, double* blu);
};
