// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// One calendar instant (year, month, day, hour, minute) with its Julian day and
// its distance from the 1900 epoch in Julian centuries, the time argument of the
// solar elements.
//
// Dates before 1582-10-15 are read as Julian-calendar dates, dates from that day
// on as Gregorian ones; the class never converts between the two calendars and
// checks none of the numbers it is given.
class Julian_Day_
{
public:
    // Julian day 0.0: -4712 January 1, 12h.
    Julian_Day_();

    // Replaces the whole state with the given instant of the calendar in force
    // on that date.
    void Imposta_Data(int16_t anno, uint16_t mese, uint16_t giorno, uint16_t ora, uint16_t minuto);

    // Julian centuries of 36525 days from Julian day 2415020.0 to 0h of the date.
    double Secoli_Giuliani() const;

    // Julian day at 0h of the stored date (fraction .5); the stored time is ignored.
    double Giorno_Giuliano_Zero() const;

    // Julian centuries from the 1900 epoch to a Julian day at 0h, exactly as
    // Secoli_Giuliani gives them: the difference is rounded to a double before
    // the division. Inline, so that a loop over days vectorises.
    static double Secoli_Da(double giornoGiulianoZero)
    {
        const double giorni = giornoGiulianoZero - kEpocaJ1900;
        return giorni / kGiorniSecolo;
    }

private:
    friend class Julian_Day_Ispettore;

    // Julian day of 1899 December 31, 12h (1900 January 0.5), the epoch of the
    // solar elements, and the days of a Julian century.
    static constexpr double kEpocaJ1900 = 2415020.0;
    static constexpr double kGiorniSecolo = 36525.0;

    void Calcola_Giorno_Giuliano();
    void Calcola_Data();
    void Calcola_Secoli();

    int16_t Anno = 0;
    uint16_t Mese = 0;
    uint16_t Giorno = 0;
    uint16_t Ora = 0;
    uint16_t Minuto = 0;
    double GiornoGiuliano = 0.0;
    double Secoli = 0.0;
};
