// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"

#include <QString>

// An instant of the program's calendar (the day's value plus the fraction of
// the day) written out, rounded to the minute or to the second: the events'
// instants in the tables, the dialogs and the chart's hover text.
class DataOra
{
public:
    // "dd/mm/yyyy hh:mm" with the regional date separator.
    static QString Testo(TDateTime istante);
    // "AAAA-MM-GGThh:mm"
    static QString Iso(TDateTime istante);
    // The same to the second: "dd/mm/yyyy hh:mm:ss", "AAAA-MM-GGThh:mm:ss".
    static QString TestoSecondi(TDateTime istante);
    static QString IsoSecondi(TDateTime istante);
};
