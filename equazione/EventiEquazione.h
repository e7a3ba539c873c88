// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

// The turning points of the equation-of-time curve over an interval of days:
// every local maximum and minimum and every zero, to the minute of time.
//
// The curve is the series of Coordinate_Solari_ as a continuous function of its
// time argument: at an instant inside a day the argument is the day's
// Julian centuries at 0h (as the run takes the day) plus the elapsed fraction
// of the day over 36525. Instants are Greenwich time, as the daily values are
// at 0h Greenwich. The daily values bracket the events: a sign change for a
// zero, a day above (or below) both its neighbours for an extremum, a run of
// equal days counting as one. The polynomial through the days around a bracket
// places a zero or a turning point within seconds, and the whole minutes beside
// it are computed exactly; where that cannot settle it, bisection refines a
// zero and golden-section search an extremum; the nearest whole minute is taken. Events at the ends of
// the interval are edges, not turning points, and are not reported. Where the
// curve jumps (a typed obliquity far from the true one makes whole hours drop)
// no zero and no extremum is reported at the jump.
class EventiEquazione
{
    Q_DECLARE_TR_FUNCTIONS(EventiEquazione)

public:
    // The red curve, the blue one, the precise one (EventiPrecisi).
    enum class Curva { Equazione, Obliquita, Precisa };
    enum class Tipo { Massimo, Minimo, Zero };

    struct Evento
    {
        TDateTime istante; // day value plus the fraction of the day, on a whole minute
        Curva curva;
        Tipo tipo;
        double minuti; // the curve at that instant
        // Minutes either way the Sun's own event may lie (EventiPrecisi);
        // not a number where none was worked out.
        double incertezza = std::numeric_limits<double>::quiet_NaN();
    };

    // The curve in minutes at an instant: the red one (obliquity of date) or,
    // with an obliquity in degrees, the blue one.
    static double Minuti(TDateTime istante, std::optional<double> obliquita);

    // The events of one curve from its daily values at 0h, the first at inizio,
    // in order of time.
    static std::vector<Evento> DaValori(TDateTime inizio, const std::vector<double>& valori,
                                        std::optional<double> obliquita);
    // The events of the red curve and, with an obliquity, of the blue one, from
    // inizio to fine, both included, in order of time (red first at a tie).
    // Throws std::runtime_error with the run's reason when the run fails.
    static std::vector<Evento> Trova(TDateTime inizio, TDateTime fine, std::optional<double> obliquita);
    // The same events handed on a stretch of time at a time, in order, while
    // the run computes the days: what is held at once does not grow with the
    // interval (about 65,536 days of values and a stretch's events). The
    // events are those Trova gives, to the bit.
    using Consegna = std::function<void(const std::vector<Evento>& eventi)>;
    static void InFlusso(TDateTime inizio, TDateTime fine, std::optional<double> obliquita, const Consegna& consegna);
    // The events of the red curve and, with an obliquity, of the blue one from
    // their daily values, both from inizio, the two curves refined side by
    // side on two cores; in order of time, red first at a tie.
    static std::vector<Evento> DueCurve(TDateTime inizio, const std::vector<double>& rossi,
                                        const std::vector<double>& blu, std::optional<double> obliquita);

    static QString NomeTipo(Tipo tipo);      // "Massimo", "Minimo", "Zero"
    static QString ChiaveTipo(Tipo tipo);    // "massimo", "minimo", "zero"
    static QString ChiaveCurva(Curva curva); // "equazione", "obliquita", "precisa"
};
